#include "bondec.h"

#include "common/resume.h"
#include "platform/forms/command_button.h"
#include "platform/forms/faces.h"
#include "platform/forms/message_box.h"
#include "platform/forms/mouse_pointer.h"
#include "platform/forms/printer_setup.h"
#include "platform/forms/text_box.h"
#include "platform/system/clock.h"
#include "purchase_order.h"

#include <QPaintEvent>
#include <QPainter>

namespace zorv {

OrderPanel::OrderPanel(QWidget* parent) : PictureBox(QStringLiteral("Picture2"), parent) {}

void OrderPanel::resizeEvent(QResizeEvent* event) {
    stale_ = true;
    PictureBox::resizeEvent(event);
}

void OrderPanel::paintEvent(QPaintEvent* event) {
    if (stale_) {
        stale_ = false;
        emit repaintNeeded();
    }
    PictureBox::paintEvent(event);
}

namespace {

// Design sizes in pixels (975 x 285, 615 x 285 and 2055 x 375 twips).
constexpr QSize kBox(65, 19);
constexpr QSize kPostalCodeBox(41, 19);
constexpr QSize kButton(137, 25);

TextBox* makeBox(QWidget* panel, int maxLength, QSize size) {
    auto* box = new TextBox(panel);
    box->setFont(windowFont(QStringLiteral("Arial"), 8.25));
    QPalette colours = box->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    box->setPalette(colours);
    box->setMaxLength(maxLength);
    box->resize(size);
    return box;
}

} // namespace

bondec::bondec(Services services, const QWidget& main)
    : Form(std::move(services), QStringLiteral("bondec")), main_(main) {
    setWindowTitle(QStringLiteral("Bon de commande"));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    Picture2 = new OrderPanel(this);
    Picture2->setFocusPolicy(Qt::TabFocus);
    connect(Picture2, &OrderPanel::repaintNeeded, this, &bondec::Picture2_Paint);

    for (int i = 0; i < static_cast<int>(Text1.size()); ++i) {
        Text1[static_cast<std::size_t>(i)] =
            makeBox(Picture2, i == 3 ? 5 : 50, i == 3 ? kPostalCodeBox : kBox);
        setControlName(*Text1[static_cast<std::size_t>(i)], QStringLiteral("Text1"), i);
    }
    emile = makeBox(Picture2, 50, kBox);
    emile->setObjectName(QStringLiteral("emile"));

    Command2 = new CommandButton(Picture2);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setCaption(QStringLiteral("Imprimer la commande"));
    Command2->resize(kButton);
    connect(Command2, &CommandButton::clicked, this, &bondec::Command2_Click);

    // Tab order: the button first, then the panel, the five boxes and the e-mail box; the
    // button holds the focus when the window opens.
    QWidget* previous = Command2;
    for (QWidget* next : {static_cast<QWidget*>(Picture2), static_cast<QWidget*>(Text1[0]),
                          static_cast<QWidget*>(Text1[1]), static_cast<QWidget*>(Text1[2]),
                          static_cast<QWidget*>(Text1[3]), static_cast<QWidget*>(Text1[4]),
                          static_cast<QWidget*>(emile)}) {
        setTabOrder(previous, next);
        previous = next;
    }
    Command2->setFocus();

    Form_Load();
}

bondec::~bondec() = default;

void bondec::Form_Load() {
    // Left, Top, Width, Height, then the state: the window covers the main window exactly and
    // is maximised when it is.
    step([&] { move(main_.pos()); });
    step([&] { resize(main_.size()); });
    step(
        [&] { setWindowState(main_.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)); });
}

void bondec::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Form_Paint(p);
}

void bondec::Command2_Click() {
    bool missing = false;
    for (TextBox* box : Text1)
        if (box->text().trimmed().isEmpty()) missing = true;
    if (missing) {
        services_.messages.show(QStringLiteral("Vous devez compléter tous les champs."),
                                msg::Ok | msg::Critical, QStringLiteral("Validation"));
        return;
    }
    if (!choosePrinter(services_, this)) return;
    imprimecommande();
}

void bondec::imprimecommande() {
    applyMousePointer(this, pointers::Hourglass);
    const OrderDetails details{Text1[0]->text(), Text1[1]->text(), Text1[2]->text(),
                               Text1[3]->text(), Text1[4]->text(), emile->text()};
    if (printPurchaseOrder(services_.printer, details, services_.clock.today())) {
        unload();
        return;
    }
    // Nothing reached the printer: the buyer keeps what was typed, to try again.
    applyMousePointer(this, pointers::Default);
    services_.messages.show(QStringLiteral("Le bon de commande n'a pas pu être imprimé."),
                            msg::Ok | msg::Exclamation, QStringLiteral("Impression impossible"));
}

} // namespace zorv
