#include "multim.h"

#include "common/resume.h"
#include "fermeur.h"
#include "link_controls.h"
#include "pictograms.h"
#include "platform/forms/command_button.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/mouse_pointer.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/printer.h"
#include "platform/forms/screen.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/text_box.h"
#include "platform/forms/window_frame.h"
#include "video_panel.h"

#include <QEvent>
#include <QResizeEvent>

namespace zorv {

namespace {

// Sizes of the window's layout, in pixels.
constexpr int kWindowWidth = 800, kWindowHeight = 600;
constexpr int kBarHeight = 41; // 615 twips
constexpr int kTitleHeight = 60, kBottomHeight = 30;
constexpr int kTextWidth = 600, kScrollWidth = 17;

constexpr int px(int twips) {
    return twips / 15;
}

} // namespace

Multim::Multim(Services services, WindowOpener& opener, QWidget* parent)
    : Form(std::move(services), QStringLiteral("multim"), parent), opener_(opener) {
    disk.drives = &services_.drives;
    disk.beep = &services_.beep;
    setWindowTitle(kWindowTitle);
    resize(kWindowWidth, kWindowHeight);
    setMouseTracking(true);
    createControls();
    connectTestReturn();
    watchFrame(*this, [this] { frameChanged(); });
    connectLinks();
    connect(Command8, &QToolButton::clicked, this, [this] { Command8_Click(); });
    connect(Command14, &QToolButton::clicked, this, [this] { Command14_Click(); });
    connectSearchAndPrint();
    bindFields();
    installRenderHost(this);
}

Multim::~Multim() {
    auto& state = renderState();
    if (state.FormeSource == this) state.FormeSource = nullptr;
    for (PictureBox* p : {titre, bastitre, PictureTEXTE, PICTUREILLUS})
        if (state.SurfaceDessin == static_cast<InterfaceSurface*>(p)) state.SurfaceDessin = nullptr;
    if (&renderHost() == static_cast<RenderHost*>(this)) installRenderHost(nullptr);
}

void Multim::createControls() {
    createButtonBar();

    titre = new PictureBox(QStringLiteral("titre"), this);
    titre->setGeometry(0, kBarHeight, kWindowWidth, kTitleHeight);
    titre->setMouseTracking(true);

    bastitre = new PictureBox(QStringLiteral("bastitre"), this);
    bastitre->setGeometry(0, kWindowHeight - kBottomHeight, kWindowWidth, kBottomHeight);

    frameqz = new Frame(this);
    frameqz->setObjectName(QStringLiteral("frameqz"));
    frameqz->setGeometry(kWindowWidth - kTextWidth - kScrollWidth, kBarHeight + kTitleHeight,
                         kTextWidth + kScrollWidth,
                         kWindowHeight - kBarHeight - kTitleHeight - kBottomHeight);

    PictureTEXTE = new PictureBox(QStringLiteral("PictureTEXTE"), frameqz);
    PictureTEXTE->setGeometry(0, 0, kTextWidth, frameqz->height());
    PictureTEXTE->setMouseTracking(true);

    VScroll1 = new ScrollBar(frameqz);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setGeometry(kTextWidth, 0, kScrollWidth, frameqz->height());
    VScroll1->hide();
    connect(VScroll1, &ScrollBar::change, this, [this] { VScroll1_Change(); });

    PICTUREILLUS = new PictureBox(QStringLiteral("PICTUREILLUS"), this);
    PICTUREILLUS->setGeometry(0, kBarHeight + kTitleHeight, 0, 420);
    PICTUREILLUS->setMouseTracking(true);

    label15 = new Frame(this);
    label15->setObjectName(QStringLiteral("label15"));
    label15->hide();
    video_ = std::make_unique<VideoPanel>(*this);

    // Test-return controls on the title strip, in its twips.
    btexo = new Image(titre);
    btexo->setObjectName(QStringLiteral("btexo"));
    btexo->setPicture(testPictogram());
    btexo->move(px(10800), px(120));
    btexo->setToolTip(QStringLiteral("Retrouver le test"));
    btexo->setMousePointer(pointers::Link);
    btexo->hide();
    Label16 = new Label(titre);
    Label16->setObjectName(QStringLiteral("Label16"));
    Label16->setCaption(QStringLiteral("Retrouver le test"));
    Label16->setGeometry(px(10455), px(600), px(1185), px(195));
    Label16->setMousePointer(pointers::Link);
    Label16->hide();

    // Chapter arrows in the bottom strip.
    avantcours = new Image(bastitre);
    avantcours->setObjectName(QStringLiteral("avantcours"));
    avantcours->setPicture(arrowPictogram(false));
    avantcours->move(px(120), 0);
    avantcours->setToolTip(QStringLiteral("Page précédente dans ce chapitre"));
    avantcours->setMousePointer(pointers::Link);
    avantcours->hide();
    suite = new Image(bastitre);
    suite->setObjectName(QStringLiteral("suite"));
    suite->setPicture(arrowPictogram(true));
    suite->move(px(11280), 0);
    suite->setToolTip(QStringLiteral("Page suivante dans ce chapitre"));
    suite->setMousePointer(pointers::Link);
    suite->hide();

    // The link-control pools sit in the text frame until the renderer claims them.
    for (std::size_t i = 0; i < Labelien.size(); ++i) {
        auto* l = new Label(frameqz);
        setControlName(*l, QStringLiteral("Labelien"), static_cast<int>(i));
        l->hide();
        Labelien[i] = l;
        textLinks_[i] = std::make_unique<TextLink>(l);
    }
    Labelien[0]->setMousePointer(pointers::Link);
    for (std::size_t i = 0; i < Imagelien.size(); ++i) {
        auto* im = new Image(frameqz);
        setControlName(*im, QStringLiteral("Imagelien"), static_cast<int>(i));
        im->setMousePointer(pointers::Link);
        im->hide();
        Imagelien[i] = im;
        pictureLinks_[i] = std::make_unique<PictureLink>(im);
    }

    Labelvastelune = new Label(this);
    Labelvastelune->setObjectName(QStringLiteral("Labelvastelune"));
    Labelvastelune->setFontName(QStringLiteral("Arial"));
    Labelvastelune->setFontSize(18);
    Labelvastelune->setForeColor(0x000000);
    Labelvastelune->setCaption(QStringLiteral("Initialisation"));

    createBase();
    placeBands();
}

void Multim::placePageBoxes() {
    titre->move(0, kBarHeight);
    PictureTEXTE->move(0, 0);
    PICTUREILLUS->move(0, kBarHeight + kTitleHeight);
}

void Multim::createBase() {
    Framebase = new Frame(this);
    Framebase->setObjectName(QStringLiteral("Framebase"));
    Framebase->setTitle(QStringLiteral("Base de données"));
    Framebase->setGeometry(8, 120, 300, 200);

    auto line = [this](const QString& name, int y) {
        auto* t = new TextBox(Framebase);
        t->setObjectName(name);
        t->setGeometry(130, y, 160, 20);
        t->setHeldWhileHidden(true);
        return t;
    };
    auto caption = [this](const QString& text, int y) {
        auto* l = new Label(Framebase);
        l->setCaption(text);
        l->move(8, y + 3);
    };
    Textitre = line(QStringLiteral("Textitre"), 20);
    Textitre->setMaxLength(150);
    TextID = line(QStringLiteral("TextID"), 44);
    caption(QStringLiteral("Index fixe (n° page)"), 44);
    TextIndex = line(QStringLiteral("TextIndex"), 68);
    caption(QStringLiteral("Index ordonnant"), 68);
    debimp = line(QStringLiteral("debimp"), 92);
    finimp = line(QStringLiteral("finimp"), 116);

    auto checkBox = [this](const QString& name, const QString& text, int x, int y) {
        auto* c = new CheckBox(Framebase);
        c->setObjectName(name);
        c->setText(text);
        c->move(x, y);
        return c;
    };
    Checkpre = checkBox(QStringLiteral("Checkpre"), QStringLiteral("precedent"), 8, 144);
    Checksui = checkBox(QStringLiteral("Checksui"), QStringLiteral("suite"), 100, 144);
    Checkimp = checkBox(QStringLiteral("Checkimp"), QStringLiteral("imprimable"), 8, 168);
    Checkmot = checkBox(QStringLiteral("Checkmot"), QStringLiteral("moteur"), 100, 168);

    Imagaff = new Image(Framebase);
    Imagaff->setObjectName(QStringLiteral("Imagaff"));
    Imagaff->move(200, 168);
}

void Multim::bindFields() {
    Data1.bind([this] {
        auto text = [this](std::string_view field, TextBox* box) {
            step([&] { box->setText(QString::fromStdString(Data1.field(field))); });
        };
        auto checkBox = [this](std::string_view field, CheckBox* box) {
            step([&] { box->setValue(Data1.field(field) == "0" ? 0 : 1); });
        };
        text("titre", Textitre);
        text("Numeropage", TextID);
        text("Index", TextIndex);
        checkBox("precedent", Checkpre);
        checkBox("suite", Checksui);
        checkBox("imprimable", Checkimp);
        checkBox("moteur", Checkmot);
        text("debutimp", debimp);
        text("finimp", finimp);
        step([this] { code_.setText(QString::fromStdString(Data1.field("fpc"))); });
    });
}

void Multim::placeBands() {
    // The bottom strip is aligned to the window's bottom edge and spans its width.
    if (bastitre)
        bastitre->setGeometry(0, height() - bastitre->height(), width(), bastitre->height());
}

void Multim::setPointer(int pointer) {
    pointer_ = pointer;
    applyMousePointer(this, pointer);
}

double Multim::twipsPerPixelX() const {
    return services_.screen.twipsPerPixelX();
}
double Multim::twipsPerPixelY() const {
    return services_.screen.twipsPerPixelY();
}

InterfaceSurface* Multim::printerSurface() {
    return &services_.printer.surface();
}

void Multim::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeBands();
    Form_Resize();
}

void Multim::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) Form_Resize();
}

} // namespace zorv
