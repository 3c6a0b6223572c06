#include "machine.h"

#include "key_pictures.h"

#include "common/numbers.h"
#include "common/palette.h"
#include "platform/forms/beep.h"
#include "platform/forms/command_button.h"
#include "platform/forms/faces.h"
#include "platform/forms/frame.h"
#include "platform/forms/mouse_pointer.h"
#include "platform/forms/option_button.h"
#include "platform/forms/screen.h"

#include <QKeyEvent>

#include <QPainter>
#include <cmath>

namespace zorv {

namespace {

constexpr int kWidth = 301, kHeight = 430;

QFont fontOf(const KeyFont& f, bool italic = false) {
    SurfaceFont wanted;
    wanted.name = QString::fromLatin1(f.face);
    wanted.size = f.points;
    wanted.bold = f.bold;
    wanted.italic = italic;
    return qtFont(wanted);
}

QColor qColour(Colour c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

void setColour(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

} // namespace

CalculatorDisplay::CalculatorDisplay(CalculatorModel& model, QWidget* parent)
    : TextBox(parent), model_(model) {
    setReadOnly(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void CalculatorDisplay::keyPressEvent(QKeyEvent* event) {
    // The display's own editing never takes place: keys go to the calculator's map.
    char32_t typed = 0;
    if (event->key() == Qt::Key_Backspace)
        typed = 8;
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        typed = 13;
    else if (const QString text = event->text(); text.size() == 1)
        typed = text.at(0).unicode();
    if (typed != 0) model_.type(typed);
    event->accept();
}

Machine::Machine(Services services, CalculatorModel& model)
    : Form(std::move(services), QStringLiteral("Machine")), model_(model) {
    // A tool window: a fixed border, no minimise or maximise box, not in the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    model_.setView(this);
    setWindowTitle(QStringLiteral("Machine à calculer"));
    setWindowIcon(calculatorIcon());
    setFixedSize(kWidth, kHeight);
    setFont(fontOf(kWindowFont));
    setColour(this, QPalette::Window, QColor(0, 192, 192));
    applyMousePointer(this, pointers::Arrow);

    z1 = new CalculatorDisplay(model_, this);
    z1->setObjectName(QStringLiteral("z1"));
    z1->setGeometry(16, 16, 273, 89);
    z1->setFrame(false);
    setColour(z1, QPalette::Base, Qt::black);
    setColour(z1, QPalette::Text, QColor(0, 255, 0));

    createOptions();
    createKeys();
    Form_Load();
}

Machine::~Machine() {
    // An unloaded window goes later, when the next one may already show the calculator.
    if (model_.view() == this) model_.setView(nullptr);
}

std::optional<PropertyValue> Machine::field(const QString& name) const {
    if (name == QLatin1String("Expression"))
        return PropertyValue::of(QString::fromStdString(model_.Expression));
    if (name == QLatin1String("DerniereReponse"))
        return PropertyValue::of(QString::fromStdString(model_.DerniereReponse));
    if (name == QLatin1String("CodeErreur")) return PropertyValue::of(model_.CodeErreur);
    return {};
}

void Machine::createOptions() {
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(16, 120, 273, 65);
    Picture1->setAutoFillBackground(true);
    setColour(Picture1, QPalette::Window, QColor(192, 192, 192));

    const QFont italic = fontOf({kWindowFont.face, kWindowFont.points, false}, true);
    auto frame = [&](const char* name, const char* caption, int x, int width) {
        auto* f = new Frame(Picture1);
        f->setObjectName(QString::fromLatin1(name));
        f->setTitle(QString::fromUtf8(caption));
        f->setFont(italic);
        f->setGeometry(x, 0, width, 57);
        f->setBackColor(rgb(192, 192, 192));
        return f;
    };
    Frame2 = frame("Frame2", "Angles", 8, 121);
    Frame3 = frame("Frame3", "Affichage", 136, 129);

    auto option = [&](Frame* in, const char* name, int index, const char* caption, int y) {
        auto* o = new OptionButton(in);
        setControlName(*o, QString::fromLatin1(name), index);
        o->setCaption(QString::fromUtf8(caption));
        o->setGeometry(8, y, in->width() - 16, 17);
        return o;
    };
    angle[1] = option(Frame2, "angle", 1, "Radians", 16);
    angle[0] = option(Frame2, "angle", 0, "Degrés", 32);
    C[0] = option(Frame3, "C", 0, "Scientifique", 16);
    C[1] = option(Frame3, "C", 1, "Standard", 32);
    for (int i = 0; i < 2; ++i) {
        connect(angle[i], &OptionButton::clicked, this,
                [this, i] { model_.chooseRadians(i == 1); });
        connect(C[i], &OptionButton::clicked, this, [this, i] { model_.chooseScientific(i == 0); });
    }
}

void Machine::createKeys() {
    const QCursor pointer = keyPointer();
    keys_.resize(keyTable().size());
    for (const KeyInfo& k : keyTable()) {
        auto* b = new CommandButton(this);
        b->setObjectName(QString::fromLatin1(k.name));
        b->setGeometry(k.x, k.y, k.width, k.height);
        b->setFont(fontOf(k.font));
        b->setCaption(QString::fromUtf8(k.caption));
        b->setToolTip(QString::fromUtf8(k.tooltip));
        if (k.picture != KeyPicture::None) {
            const QImage picture = keyPicture(k.picture, k.width, k.height);
            b->setIcon(QPixmap::fromImage(picture));
            b->setIconSize(picture.size());
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        } else {
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        }
        if (k.coloured) setColour(b, QPalette::Button, qColour(k.colour));
        b->setMousePointer(pointers::Link);
        b->setCursor(pointer);
        const Key key = k.key;
        connect(b, &CommandButton::clicked, this, [this, key] { model_.press(key); });
        keys_[static_cast<std::size_t>(k.key)] = b;
    }
}

void Machine::Form_Load() {
    model_.load();
    z1->clear();
    angle[0]->setChecked(true);
    C[1]->setChecked(true);
    z1->setFocus();
}

void Machine::placeOver(const Form& main, WindowOpener::CalculatorFrom from) {
    // Twips of the screen, frames included.
    const double tx = services_.screen.twipsPerPixelX();
    const double ty = services_.screen.twipsPerPixelY();
    const QRect m = main.frameGeometry();
    // Until the window has been shown its frame is not known: take the main window's.
    const QSize frame =
        frameGeometry().size() != size() ? frameGeometry().size() - size() : m.size() - main.size();
    const double width = (QWidget::width() + frame.width()) * tx;
    const double left = from == WindowOpener::CalculatorFrom::MainWindow
                            ? m.x() * tx + 240
                            : m.width() * tx - width - 240;
    const double top = m.y() * ty + 1800;
    move(static_cast<int>(std::lround(left / tx)), static_cast<int>(std::lround(top / ty)));
}

void Machine::displayChanged(const std::string& text) {
    z1->setText(QString::fromStdString(text));
    focusDisplay();
    z1->repaint(); // at once: the busy text shows while the evaluation runs
}

void Machine::focusDisplay() {
    z1->setFocus();
    z1->setCursorPosition(static_cast<int>(z1->text().size()));
}

void Machine::beep() {
    services_.beep.beep();
}

void Machine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A horizontal ramp from (200, 250, 250) at the left to (50, 100, 100) at the right.
    for (int x = 0; x <= kWidth; ++x) {
        const int c = 200 - static_cast<int>(roundHalfEven(x / 2.0));
        p.setPen(QColor(c, c + 50, c + 50));
        p.drawLine(x, 0, x, kHeight - 1);
    }
    // The window's engraved edge: white all round, black over the top and left sides.
    p.setPen(qColour(paletteColour(15)));
    p.drawRect(1, 1, 298, 427);
    p.setPen(qColour(paletteColour(0)));
    p.drawLine(1, 1, 298, 1);
    p.drawLine(1, 1, 1, 426);
    // The engraved frame round the digit keys.
    p.setPen(qColour(paletteColour(15)));
    p.drawRect(82, 290, 124, 131);
    p.setPen(qColour(paletteColour(3)));
    p.drawRect(81, 289, 124, 131);
}

} // namespace zorv
