// The test window's controls at their design places, and the wiring of their events.
#include "exo.h"

#include "answers.h"
#include "common/resume.h"
#include "pictures.h"
#include "platform/forms/faces.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/mouse_pointer.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace zorv {

namespace {

// Design places are in twips; the window, the title band, the bar and frame1 place their
// controls in pixels, the question box in twips.
int px(double twips) {
    return static_cast<int>(twips / 15);
}

const QString kSans = QStringLiteral("MS Sans Serif");

template <class C> C* named(C* control, const QString& name, int index = -1) {
    setControlName(*control, name, index);
    return control;
}

Image* imageOf(QWidget* parent, const QString& name, const QImage& picture,
               const QString& tooltip = {}) {
    auto* im = named(new Image(parent), name);
    im->setPicture(QPixmap::fromImage(picture), name);
    if (!tooltip.isEmpty()) im->setToolTip(tooltip);
    im->setMousePointer(pointers::Link);
    return im;
}

Label* labelOf(QWidget* parent, const QString& name, const QString& caption, double points,
               bool bold) {
    auto* l = named(new Label(parent), name);
    l->setFontName(kSans);
    l->setFontSize(points);
    l->setFontBold(bold);
    l->setCaption(caption);
    return l;
}

} // namespace

Exo::Exo(Services services, WindowOpener& opener, QWidget& mainWindow)
    : Form(std::move(services), QStringLiteral("exo")), opener_(opener), mainWindow_(mainWindow) {
    // No control box: the window is left by its own images and links only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Vastelune Orbane"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setMouseTracking(true);
    resize(800, 600);
    createControls();
    connectControls();
    bindId_ = Data2.bind([this] {
        QString markup;
        step([&] { markup = QString::fromStdString(Data2.field("Question")); });
        code_.setText(markup);
    });
    Form_Load();
}

Exo::~Exo() {
    // The renderer keeps naming the surface and the markup it last drew from.
    EtatRendu& e = renderState();
    if (e.SurfaceDessin == Picture2) e.SurfaceDessin = nullptr;
    if (e.FormeSource == this) e.FormeSource = nullptr;
}

void Exo::createControls() {
    createTitleBand();

    Picture1 =
        named(new PixelPictureBox(QStringLiteral("Picture1"), this), QStringLiteral("Picture1"));
    Picture1->setBackColor(0xFFFFFF);
    Picture1->setFontName(kSans);
    Picture1->setFontSize(9.75);
    Picture1->setFontBold(true);
    applyMousePointer(Picture1, pointers::Link);
    Image4 = named(new Image(Picture1), QStringLiteral("Image4"));
    Image4->setPicture(QPixmap::fromImage(markerDesignPicture()), QStringLiteral("design"));

    createQuestionArea();

    Label2 = labelOf(this, QStringLiteral("Label2"), QStringLiteral("Label2"), 18, true);
    Label2->setGeometry(px(2160), px(720), px(9735), px(495));
    noa = labelOf(this, QStringLiteral("noa"), QString(), 13.5, true);
    noa->setGeometry(px(2520), px(1440), px(3855), px(375));
    command3 = imageOf(this, QStringLiteral("command3"), arrowPicture(false),
                       QStringLiteral("Question précédente"));
    command3->move(px(6000), px(6720));
    command4 = imageOf(this, QStringLiteral("command4"), arrowPicture(true),
                       QStringLiteral("Question suivante"));
    command4->move(px(7440), px(6720));
    command5 = imageOf(this, QStringLiteral("command5"), validatePicture(),
                       QStringLiteral("Valider la réponse"));
    command5->move(px(6720), px(6735));
    Label3 =
        labelOf(this, QStringLiteral("Label3"), QStringLiteral("Valider la réponse"), 8.25, true);
    Label3->setWrapped(true);
    Label3->setGeometry(px(6600), px(7320), px(765), px(795));
}

void Exo::createTitleBand() {
    tito = named(new PixelPictureBox(QStringLiteral("tito"), this), QStringLiteral("tito"));
    tito->setBackColor(rgb(0, 128, 128));
    tito->setFontName(kSans);
    Image2 =
        imageOf(tito, QStringLiteral("Image2"), closePicture(), QStringLiteral("Fermer le test"));
    Image2->move(px(11160), px(60));
    Command7 = imageOf(tito, QStringLiteral("Command7"), calculatorPicture());
    Command7->move(px(11160) - 40, px(60));
    // The shadow first, so that the score stands over it.
    Label5 = labelOf(tito, QStringLiteral("Label5"), QStringLiteral("%"), 24, true);
    Label5->setForeColor(rgb(0, 0, 0));
    Label5->move(px(9600) + 2, 2);
    Label5->hide();
    command6 = labelOf(tito, QStringLiteral("command6"), QStringLiteral("%"), 24, true);
    command6->setForeColor(rgb(255, 255, 192));
    command6->setToolTip(QStringLiteral("Score"));
    command6->setMousePointer(pointers::Link);
    command6->move(px(9600), 0);
    command6->hide();
}

void Exo::createQuestionArea() {
    frame1 = named(new PixelPictureBox(QStringLiteral("frame1"), this), QStringLiteral("frame1"));
    frame1->setGeometry(px(2880), px(1920), px(8775), px(4815));
    Picture2 =
        named(new PictureBox(QStringLiteral("Picture2"), frame1), QStringLiteral("Picture2"));
    Picture2->setGeometry(0, 0, px(7935), px(4575));
    for (int i = 0; i < 5; ++i) {
        Option1[i] = named(new OptionButton(Picture2), QStringLiteral("Option1"), i);
        Option1[i]->resize(px(210), px(210));
        Check1[i] = named(new CheckBox(Picture2), QStringLiteral("Check1"), i);
        Check1[i]->resize(px(210), px(210));
        Check1[i]->setAutoFillBackground(true);
    }
    Text1 = named(new TextBox(Picture2), QStringLiteral("Text1"));
    Text1->setFont(windowFont(QStringLiteral("Arial"), 9.75));
    Text1->setMaxLength(120);
    Text1->resize(px(3135), px(375));
    Labelien = named(new Label(Picture2), QStringLiteral("Labelien"));
    Labelien->setMousePointer(pointers::Link);
    Image1 = imageOf(Picture2, QStringLiteral("Image1"), bookPicture());
    Icovideo = imageOf(Picture2, QStringLiteral("Icovideo"), videoPicture());
    Image3 = imageOf(Picture2, QStringLiteral("Image3"), correctionMarkPicture(true));
    Image5 = imageOf(Picture2, QStringLiteral("Image5"), correctionMarkPicture(false));
    for (QWidget* w : {static_cast<QWidget*>(Image3), static_cast<QWidget*>(Image5)})
        w->hide();
}

void Exo::connectControls() {
    // Each control keeps its own mouse events: a move over a label or an image is not a move
    // over the box that holds it, nor a release over the marker a release over the bar.
    for (QWidget* w : findChildren<QWidget*>())
        w->setAttribute(Qt::WA_NoMousePropagation);
    connect(command5, &Image::clicked, this, [this] { command5_Click(); });
    connect(Label3, &Label::clicked, this, [this] { Label3_Click(); });
    connect(command6, &Label::clicked, this, [this] { command6_Click(); });
    connect(Image2, &Image::clicked, this, [this] { Image2_Click(); });
    connect(Labelien, &Label::clicked, this, [this] { Labelien_Click(); });
    connect(Image1, &Image::clicked, this, [this] { Image1_Click(); });
    connect(Icovideo, &Image::clicked, this, [this] { Icovideo_Click(); });
    connect(Command7, &Image::clicked, this, [this] { Command7_Click(); });
    connect(Labelien, &Label::mouseMoved, this, [this] { Labelien_MouseMove(); });
    // Releases anywhere (the arrows, the bar), the answer box's keys, the moves that take the
    // course link's emphasis off and the bands' repaints.
    for (QObject* o : {static_cast<QObject*>(command3), static_cast<QObject*>(command4),
                       static_cast<QObject*>(Picture1), static_cast<QObject*>(Text1),
                       static_cast<QObject*>(frame1), static_cast<QObject*>(Picture2),
                       static_cast<QObject*>(tito)})
        o->installEventFilter(this);
}

bool Exo::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonRelease) {
        const QPointF at = static_cast<QMouseEvent*>(event)->position();
        if (watched == command3) Command3_MouseUp(at.x() * 15, at.y() * 15);
        if (watched == command4) command4_MouseUp(at.x() * 15, at.y() * 15);
        if (watched == Picture1) Picture1_MouseUp(at.x(), at.y());
    } else if (type == QEvent::MouseMove) {
        if (watched == frame1 || watched == Picture1 || watched == Picture2) clearLinkEmphasis();
    } else if (type == QEvent::KeyPress && watched == Text1) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->text() == QLatin1String(".")) {
            // A point arrives in the box as a comma.
            Text1->insert(QString(QChar(answerKey('.'))));
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            visibleFlag(*command5)) {
            command5_Click();
            return true;
        }
    } else if (type == QEvent::Resize) {
        if (watched == tito) tito_Paint();
        if (watched == Picture1) Picture1_Paint();
    }
    return Form::eventFilter(watched, event);
}

void Exo::mouseMoveEvent(QMouseEvent* event) {
    clearLinkEmphasis();
    Form::mouseMoveEvent(event);
}

void Exo::resizeEvent(QResizeEvent* event) {
    placeDocked();
    Form::resizeEvent(event);
}

// The title band along the top, the bar along the left edge below it.
void Exo::placeDocked() {
    tito->setGeometry(0, 0, QWidget::width(), px(615));
    Picture1->setGeometry(0, px(615), px(1890), std::max(0, QWidget::height() - px(615)));
}

} // namespace zorv
