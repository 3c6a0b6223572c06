#include "cjuste.h"

#include "pictures.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/screen.h"
#include "platform/forms/timer.h"

namespace zorv {

namespace {

int px(double twips) {
    return static_cast<int>(twips / 15);
}

Image* face(QWidget* parent, const QString& name, const QImage& picture, double left, double top) {
    auto* im = new Image(parent);
    setControlName(*im, name);
    im->setPicture(QPixmap::fromImage(picture), name);
    im->move(px(left), px(top));
    return im;
}

} // namespace

Cjuste::Cjuste(Services services, QWidget& marker, QWidget* parent)
    : Form(std::move(services), QStringLiteral("Cjuste"), parent), marker_(marker) {
    // A fixed dialog border without its buttons, kept out of the task bar, no title.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QString());
    setFixedSize(px(5970), px(990));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0, 220, 180));
    setPalette(p);

    Label3 = new Label(this);
    setControlName(*Label3, QStringLiteral("Label3"));
    Label3->setFontName(QStringLiteral("MS Sans Serif"));
    Label3->setFontSize(24);
    Label3->setForeColor(0xFFFFFF);
    Label3->setWrapped(true);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3->setCaption(QStringLiteral("Réponse exacte"));
    Label3->setGeometry(px(1320), px(180), px(3855), px(615));
    Image3 = face(this, QStringLiteral("Image3"), QImage(), 600, 240);
    Image1 = face(this, QStringLiteral("Image1"), popupFacePicture(false), 4920, 120);
    Image2 = face(this, QStringLiteral("Image2"), popupFacePicture(true), 5400, 120);
    Image1->hide();
    Image2->hide();

    // Centred on the screen.
    const Screen& screen = services_.screen;
    move(static_cast<int>((screen.width() / screen.twipsPerPixelX() - frameGeometry().width()) / 2),
         static_cast<int>((screen.height() / screen.twipsPerPixelY() - frameGeometry().height()) /
                          2));

    Timer1 = new Timer(services_.timers, this);
    Timer1->setInterval(500);
    connect(Timer1, &Timer::timer, this, [this] { Timer1_Timer(); });
}

Cjuste::~Cjuste() = default;

void Cjuste::Form_Activate() {
    NbTops = 0;
    Image3->setPicture(Image1->picture(), QStringLiteral("Image1"));
    marker_.hide();
}

void Cjuste::Timer1_Timer() {
    ++NbTops;
    if (Image3->pictureName() == QLatin1String("Image1"))
        Image3->setPicture(Image2->picture(), QStringLiteral("Image2"));
    else
        Image3->setPicture(Image1->picture(), QStringLiteral("Image1"));
    if (NbTops >= 3) {
        hide();
        unload();
    }
}

void Cjuste::Form_Unload(std::int16_t&) {
    Timer1->setEnabled(false); // an unloaded window's timer is gone
    marker_.show();
}

} // namespace zorv
