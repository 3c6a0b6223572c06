#include "video_panel.h"

#include "common/numbers.h"
#include "common/resume.h"
#include "multim.h"
#include "pictograms.h"
#include "platform/forms/event_loop.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/mouse_pointer.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/shape.h"
#include "platform/system/caseless_name.h"
#include "renderer/render_state.h"
#include "video_pictures.h"

namespace zorv {

namespace {

// The panel and its controls, in twips: the panel places its controls in twips.
constexpr int kPanelWidth = 3255, kPanelHeight = 615;
constexpr int kBarHeight = 105;
constexpr int kButtonTop = 240, kButtonSide = 360;

struct Button {
    int left; // twips
    const char* toolTip;
    const char* picture;
};
// By element of Image4.
constexpr std::array<Button, 7> kButtons{{
    {2400, "Lecture", "lecture"},
    {1440, "Image suivante", "suivante"},
    {1920, "Pause", "pause"},
    {2880, "Stop", "stop"},
    {960, "Image précédente", "precedente"},
    {480, "fin", "fin"},
    {0, "Retour au début", "debut"},
}};

int pixels(double twips) {
    return static_cast<int>(roundHalfEven(twips / 15));
}

// A file of `folder` by the name the markup gives, letter case aside; empty when none.
QString fileIn(const QString& folder, const QString& name) {
    return folder.isEmpty() ? QString() : entryIgnoringCase(folder, name, EntryKind::File);
}

} // namespace

VideoPanel::VideoPanel(Multim& window)
    : window_(window), clock_(window.services().timers), display_(*window.PICTUREILLUS) {
    Frame* panel = window.label15;
    panel->setChildScale(1);
    panel->setBorderStyle(0);
    panel->setBackColor(rgb(255, 255, 255));
    panel->resize(pixels(kPanelWidth), pixels(kPanelHeight));

    Shape2 = new Shape(panel);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setFillColor(rgb(255, 255, 230));
    Shape2->setGeometry(0, 0, pixels(kPanelWidth), pixels(kBarHeight));
    Shape1 = new Shape(panel); // made after the track: drawn over it
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFillColor(rgb(0, 0, 192));
    Shape1->setGeometry(0, 0, 0, pixels(kBarHeight));

    for (int i = 0; i < static_cast<int>(Image4.size()); ++i) {
        const Button& b = kButtons[static_cast<std::size_t>(i)];
        auto* im = new Image(panel);
        setControlName(*im, QStringLiteral("Image4"), i);
        im->setPicture(transportPicture(i), QString::fromLatin1(b.picture));
        im->setGeometry(pixels(b.left), pixels(kButtonTop), pixels(kButtonSide),
                        pixels(kButtonSide));
        im->setToolTip(QString::fromUtf8(b.toolTip));
        im->setMousePointer(pointers::Link);
        QObject::connect(im, &Image::clicked, im, [this, i] { Image4_Click(i); });
        Image4[static_cast<std::size_t>(i)] = im;
    }

    projo = new Image(window.titre);
    projo->setObjectName(QStringLiteral("projo"));
    projo->setPicture(imageList1(7), QStringLiteral("ImageList1(7)"));
    projo->hide();

    MMControl1 = new MediaControl(clock_, window.services().sound, &window);
    MMControl1->setObjectName(QStringLiteral("MMControl1"));
    QObject::connect(MMControl1, &MediaControl::statusUpdate, MMControl1,
                     [this] { MMControl1_StatusUpdate(); });
}

VideoPanel::~VideoPanel() {
    delete MMControl1; // before the clock and the display it uses
}

void VideoPanel::OuvrirVideo() {
    EtatRendu& etat = renderState();
    window_.setPointer(pointers::Hourglass);
    MMControl1->close();
    step([&] { projo->hide(); });
    MMControl1->setDisplay(&display_);
    MMControl1->setDeviceType(QStringLiteral("AVIVideo"));
    MMControl1->setNotify(false);
    MMControl1->setWait(true);
    MMControl1->setShareable(false);

    // The program folder, then the disc's video folder of the last hit, then the drives.
    // Without a disc folder found yet there is no second candidate: nothing is looked up in
    // the process's current folder.
    const QString bare = etat.FichierVideo;
    etat.FichierVideo = window_.services().programFolder + bare;
    QString found = fileIn(window_.services().programFolder, bare);
    if (found.isEmpty()) found = fileIn(window_.DossierVideo, bare);
    if (!found.isEmpty()) {
        etat.FichierVideo = found;
    } else {
        // The locator keeps only the name (it drops any folder part) and scans the drives.
        QString name = bare;
        window_.ChercherFichierVideo(name);
        if (name.isEmpty()) {
            window_.setPointer(pointers::Default);
            window_.VideoChargee = false;
            MMControl1->close();
            step([&] { projo->hide(); });
            etat.FichierVideo = bare;
            return;
        }
        etat.FichierVideo = name;
    }

    window_.VideoChargee = true;
    MMControl1->setFileName(etat.FichierVideo);
    letEventsRun();
    MMControl1->close();
    // A file that does not open is not loaded: the next press tries again.
    if (!step([&] { MMControl1->open(); })) {
        window_.VideoChargee = false;
        etat.FichierVideo = bare;
    }
}

void VideoPanel::Image4_Click(int index) {
    if (index < 0 || index >= static_cast<int>(Image4.size())) return;
    Image* button = Image4[static_cast<std::size_t>(index)];
    MediaControl& mm = *MMControl1;
    // "From, Play, Stop" shows the frame at From without playing.
    auto showAt = [&mm](std::int32_t from) {
        mm.setFrom(from);
        step([&] { mm.play(); });
        step([&] { mm.stop(); });
    };

    window_.setPointer(pointers::Hourglass);
    button->setMousePointer(pointers::Hourglass);
    letEventsRun();
    if (!window_.VideoChargee) {
        OuvrirVideo();
        showAt(0);
    }
    window_.setPointer(pointers::Default);
    button->setMousePointer(pointers::Link);
    letEventsRun();

    switch (index) {
    case 0: // "Lecture": a video at its end starts again
        if (mm.position() == mm.length()) showAt(0);
        step([&] { mm.play(); });
        break;
    case 1:
        step([&] { mm.step(); });
        break;
    case 2:
        step([&] { mm.pause(); });
        break;
    case 3:
        step([&] { mm.stop(); });
        letEventsRun();
        showAt(0);
        break;
    case 4:
        step([&] { mm.back(); });
        break;
    case 5:
        showAt(mm.length());
        break;
    case 6:
        step([&] { mm.prev(); });
        step([&] { mm.play(); });
        step([&] { mm.stop(); });
        break;
    }
}

void VideoPanel::MMControl1_StatusUpdate() {
    const std::int32_t position = MMControl1->position();
    const std::int32_t length = MMControl1->length();
    if (position == length || length == 0) return; // at the very end the bar stays
    const double twips = static_cast<double>(position) / length * kPanelWidth;
    Shape1->resize(pixels(twips), Shape1->height());
}

void VideoPanel::clearProgress() {
    Shape1->resize(0, Shape1->height());
}

void Multim::closeVideo() {
    video_->MMControl1->close();
}

} // namespace zorv
