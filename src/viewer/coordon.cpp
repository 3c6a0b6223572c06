#include "coordon.h"

#include "common/globals.h"
#include "common/numbers.h"
#include "common/resume.h"
#include "multim.h"
#include "platform/forms/command_button.h"
#include "platform/forms/event_loop.h"
#include "platform/forms/faces.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/progress_bar.h"
#include "platform/forms/screen.h"
#include "platform/forms/text_box.h"
#include "search_words.h"

#include <QLineEdit>
#include <QPainter>

namespace zorv {

namespace {

constexpr int kClientWidth = 7155; // twips
constexpr int kShortHeight = 1980; // twips, frame included: query, buttons and one line
constexpr int kTallHeight = 4200;  // with the list and "Afficher"
const QColor kDesignedBack(255, 255, 230);
const QColor kPaintedBack(255, 255, 220);

// Positions of the layout, twips; the window's scale is pixels.
constexpr int px(int twips) {
    return twips / 15;
}

QFont face(const char* name, double points, bool bold = false) {
    QFont f(installedFamily(QString::fromLatin1(name)));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The window's icon: a magnifying glass over a page.
QPixmap searchIcon() {
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(64, 64, 64), 1));
    g.setBrush(Qt::white);
    g.drawRect(3, 2, 18, 24);
    for (int y = 7; y <= 19; y += 4)
        g.drawLine(6, y, 17, y);
    g.setPen(QPen(QColor(0, 0, 128), 3));
    g.setBrush(QColor(200, 220, 255, 160));
    g.drawEllipse(QPointF(19, 17), 7, 7);
    g.setPen(QPen(QColor(128, 64, 0), 4, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(24, 22), QPointF(29, 28));
    return p;
}

// The table as the search reads it, taken on the first search of the run: the course file
// does not change while the program runs (its page numbering is fixed at start-up), so
// every opening of the window searches the same table.
const SearchTable& courseTable(const DataControl& data) {
    static std::string path;
    static int count = -1;
    static SearchTable table;
    if (count != data.recordCount() || path != data.databaseName()) {
        table = SearchTable::read(data);
        path = data.databaseName();
        count = data.recordCount();
    }
    return table;
}

CommandButton* button(QWidget* parent, const char* name, const QString& caption, QRect place,
                      bool grey) {
    auto* b = new CommandButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setCaption(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setFocusPolicy(Qt::StrongFocus);
    b->setFont(face("MS Sans Serif", 8.25));
    if (grey) {
        QPalette pal = b->palette();
        pal.setColor(QPalette::Button, QColor(192, 192, 192));
        b->setPalette(pal);
        b->setAutoFillBackground(true);
    }
    b->setGeometry(place);
    return b;
}

} // namespace

Coordon::Coordon(Services services, Multim& main, QWidget* parent)
    : Form(std::move(services), QStringLiteral("coordon"), parent), main_(main) {
    // A fixed tool window: no minimise or maximise box, not in the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Rechercher"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kDesignedBack);
    setPalette(pal);
    setAutoFillBackground(false);
    setFixedWidth(px(kClientWidth));
    createControls();
    bindFields();
}

Coordon::~Coordon() = default;

void Coordon::createControls() {
    Image1 = new Image(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPicture(searchIcon(), QStringLiteral("loupe"));
    Image1->move(px(360), px(60));

    Label1 = new Label(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(face("Arial", 9.75, true));
    Label1->setCaption(QStringLiteral("Saisir le(s) mot(s) à rechercher :"));
    Label1->setForeColor(0x800000);
    Label1->setWordWrap(true);
    Label1->setGeometry(px(960), px(150), px(3135), px(495));

    Text1 = new TextBox(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(face("Arial", 9.75));
    Text1->setGeometry(px(960), px(480), px(5895), px(285));
    connect(Text1, &QLineEdit::returnPressed, this, [this] { Text1_KeyPress(13); });

    Checkmots = new CheckBox(this);
    Checkmots->setObjectName(QStringLiteral("Checkmots"));
    Checkmots->setText(QStringLiteral("Tous les mots"));
    Checkmots->setFont(face("MS Sans Serif", 8.25));
    QPalette back = Checkmots->palette();
    back.setColor(QPalette::Window, kPaintedBack);
    Checkmots->setPalette(back);
    Checkmots->setAutoFillBackground(true);
    Checkmots->setGeometry(px(960), px(840), px(2055), px(255));

    Command1 = button(this, "Command1", QStringLiteral("Annuler"),
                      {px(4080), px(840), px(1335), px(255)}, true);
    Command2 = button(this, "Command2", QStringLiteral("Rechercher"),
                      {px(5520), px(840), px(1335), px(255)}, true);
    connect(Command1, &QToolButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QToolButton::clicked, this, [this] { Command2_Click(); });

    Label2 = new Label(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(face("Arial", 9.75, true));
    Label2->setCaption(QStringLiteral("Aucune page trouvée"));
    Label2->setForeColor(0x0000FF);
    Label2->setGeometry(px(960), px(960), px(2040), px(240));
    Label2->hide();

    Pbar1 = new ProgressBar(this);
    Pbar1->setObjectName(QStringLiteral("Pbar1"));
    Pbar1->setGeometry(px(960), px(1200), px(5895), px(255));
    Pbar1->hide();

    List2 = new ListBox(true, this);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setFont(face("Verdana", 8.25));
    QPalette white = List2->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    List2->setPalette(white);
    List2->setGeometry(px(960), px(1200), px(5895), px(2010));
    connect(List2, &ListBox::dblClick, this, [this] { List2_DblClick(); });
    connect(List2, &ListBox::keyPress, this, [this](int ascii) { List2_KeyPress(ascii); });

    Command3 = button(this, "Command3", QStringLiteral("Afficher"),
                      {px(5160), px(3300), px(1695), px(375)}, false);
    connect(Command3, &QToolButton::clicked, this, [this] { Command3_Click(); });

    Framebase = new Frame(this);
    Framebase->setObjectName(QStringLiteral("Framebase"));
    Framebase->setTitle(QStringLiteral("Base de données"));
    Framebase->move(0, px(1800));
    Checkmot = new CheckBox(Framebase);
    Checkmot->setObjectName(QStringLiteral("Checkmot"));
    Textitre = new TextBox(Framebase);
    Textitre->setObjectName(QStringLiteral("Textitre"));
    TextID = new TextBox(Framebase);
    TextID->setObjectName(QStringLiteral("TextID"));
    Framebase->hide();

    setTabOrder(Command2, Command1);
    setTabOrder(Command1, Text1);
    setTabOrder(Text1, List2);
    setTabOrder(List2, Checkmots);
    setTabOrder(Checkmots, Command3);
}

void Coordon::bindFields() {
    Data1.setRecordSource("Cours");
    Data1.bind([this] {
        step([&] { Checkmot->setValue(Data1.field("moteur") == "0" ? 0 : 1); });
        step([&] { Textitre->setText(QString::fromStdString(Data1.field("titre"))); });
        step([&] { TextID->setText(QString::fromStdString(Data1.field("Numeropage"))); });
        step([&] { code_.setText(QString::fromStdString(Data1.field("fpc"))); });
    });
}

void Coordon::setHeightTwips(int twips) {
    heightTwips_ = twips;
    const int frame = frameGeometry().height() - height();
    const double perPixel = services_.screen.twipsPerPixelY();
    setFixedHeight(static_cast<int>(twips / perPixel) - frame);
}

void Coordon::Form_Load() {
    globals().PageChoisie = 0;
    Text1->clear();
    setHeightTwips(kShortHeight);
    List2->hide();
    move(main_.pos());
    step([&] { Data1.setDatabaseName(main_.Data1.databaseName()); });
    Data1.refresh();
    letEventsRun();
    Command2->setFocus();
}

void Coordon::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    if (heightTwips_) setHeightTwips(heightTwips_);
}

void Coordon::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kPaintedBack);
    // A strip along the left edge, from (20, 100, 180) to (250, 255, 220).
    for (int i = 0; i <= 50; ++i) {
        const int r = static_cast<int>(roundHalfEven(230.0 * i / 50 + 20));
        const int g = static_cast<int>(roundHalfEven(155.0 * i / 50 + 100));
        const int b = static_cast<int>(roundHalfEven(40.0 * i / 50 + 180));
        p.setPen(QColor(r, g, b));
        p.drawLine(i, 0, i, height() - 1);
    }
}

void Coordon::Command2_Click() {
    const std::optional<QStringList> words = queryWords(Text1->text());
    if (!words) return;

    List2->clearEntries();
    int last = 0; // stays 0 when the control has no record
    Data1.moveLast();
    step([&] { last = Data1.absolutePosition(); });
    // A table of one record or none gives no range: the bar keeps the one it has.
    step([&] { Pbar1->setMin(1); });
    step([&] { Pbar1->setMax(last); });
    step([&] { Pbar1->setValue(1); });
    Pbar1->show();
    Label2->hide();

    // The walk from the second record, in memory; the bar is drawn again only when it
    // visibly moves.
    const SearchTable& table = courseTable(Data1);
    const std::vector<int> ranks = table.find(
        *words, Checkmots->value() == 1, [this](int rec) { step([&] { Pbar1->setValue(rec); }); });
    std::vector<ListBox::Entry> entries;
    entries.reserve(ranks.size());
    for (int rank : ranks)
        entries.push_back({table.record(rank).titre, table.record(rank).page});
    List2->addEntries(std::move(entries));

    if (List2->listCount() == 0) {
        List2->hide();
        Label2->move(Label2->x(), Pbar1->y());
        Label2->show();
        setHeightTwips(kShortHeight);
    } else {
        List2->show();
        Label2->hide();
        setHeightTwips(kTallHeight);
    }
    Pbar1->hide();
}

void Coordon::Text1_KeyPress(int ascii) {
    if (ascii == 13) Command2_Click();
}

void Coordon::List2_DblClick() {
    // With no entry selected the page stays 0, and the window closes all the same.
    step([&] { globals().PageChoisie = List2->itemData(List2->listIndex()); });
    unload();
}

void Coordon::List2_KeyPress(int ascii) {
    if (ascii == 13) List2_DblClick();
}

void Coordon::Command3_Click() {
    if (List2->listIndex() >= 0) List2_DblClick();
}

void Coordon::Command1_Click() {
    unload();
}

} // namespace zorv
