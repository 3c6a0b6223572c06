// The page's video in the main window: the transport buttons on the test videos (each frame of
// the "solid" ones a colour of its own, the "keyed" one with a key frame every 10 frames),
// frame by frame as the illustration box shows them, the progress bar, where the file is
// looked for, and what a cancelled or unreadable video leaves.
#include "media_fixture.h"
#include "viewer_fixture.h"

#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/mouse_pointer.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/shape.h"
#include "renderer/render_state.h"
#include "viewer/video_panel.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::test;

namespace {

// A page whose illustration box, 200 x 150 pixels, shows the video `file`.
CoursePage videoPage(const char* number, const char* file) {
    return {
        number, number,
        markupOf({"##LARGEUR200540", "##OBJPRINCIPAL", "##OBJILLUS", std::string("##VIDEO") + file,
                  "##PIY150", "##OBJTAILLE", "##OBJPRINCIPAL", "Une vidéo\xC2\xB6"})};
}

enum Button { Lecture, Suivante, Pause, Stop, Precedente, Fin, Debut };

// Plays the root of drive letters and counts the scans that read the table.
class CountedDrives : public DriveSource {
public:
    DriveTable table() override {
        ++scans;
        return drives;
    }
    DriveTable drives;
    int scans = 0;
};

class Video : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* f : {"solid_cinepak.avi", "solid_msvideo1.avi", "keyed_cinepak.avi"})
            ASSERT_TRUE(QFile::copy(aviPath(f), v.folder() + QString::fromLatin1(f)));
        QFile cut(v.folder() + QStringLiteral("cut.avi")); // its headers only
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
        QFile whole(aviPath("solid_cinepak.avi"));
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        cut.write(whole.read(300));
        cut.close();
        v.course({videoPage("1", "solid_cinepak.avi"),
                  videoPage("2", "SOLID_MSVIDEO1.AVI"),
                  videoPage("3", "keyed_cinepak.avi"),
                  {"4", "4", markupOf({"Sans vidéo\xC2\xB6"})},
                  videoPage("5", "cut.avi"),
                  videoPage("6", "disque.avi"),
                  videoPage("7", "disque2.avi")});
        ASSERT_FALSE(v.start());
        m().disk.drives = &drives;
    }

    Multim& m() { return v.window(); }
    VideoPanel& panel() { return m().video(); }
    MediaControl& control() { return *panel().MMControl1; }
    void page(int n) {
        QString code = QStringLiteral("PAG%1").arg(n, 3, 10, QLatin1Char('0'));
        m().SuivreLien(code);
    }
    void press(Button b) { panel().Image4[b]->scriptClick(); }
    void wait(std::int64_t ms) {
        const std::int64_t end = v.recorded.clock.now() + ms;
        while (v.recorded.clock.fireNext(end)) {
        }
        v.recorded.clock.advanceTo(end);
    }
    int barPixels() const { return const_cast<Video*>(this)->panel().Shape1->width(); }
    static int barFor(int position, int length) {
        return static_cast<int>(std::lround(3255.0 * position / length / 15));
    }

    // The illustration box shows `frame`: the colour at the middle of each 8 x 8 block of the
    // 64 x 48 frame, drawn 200 x 150.
    ::testing::AssertionResult shows(const QImage& frame) {
        const QImage box = m().PICTUREILLUS->image();
        for (int by = 0; by < 6; ++by)
            for (int bx = 0; bx < 8; ++bx) {
                const QRgb want = frame.pixel(bx * 8 + 4, by * 8 + 4) & 0xFFFFFF;
                const QRgb got = box.pixel(static_cast<int>((bx * 8 + 4.5) * 200 / 64),
                                           static_cast<int>((by * 8 + 4.5) * 150 / 48)) &
                                 0xFFFFFF;
                if (want != got)
                    return ::testing::AssertionFailure() << "block " << bx << "," << by << ": "
                                                         << std::hex << got << " for " << want;
            }
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult on(int n, const std::vector<QImage>& frames) {
        if (control().position() != n)
            return ::testing::AssertionFailure() << "position " << control().position();
        return shows(frames[static_cast<std::size_t>(n)]);
    }

    Viewer v;
    CountedDrives drives;
    const std::vector<QImage> solid = referenceFrames("solid_cinepak.avi");
    const std::vector<QImage> keyed = referenceFrames("keyed_cinepak.avi");
};

TEST_F(Video, FirstPressOpensFromTheProgramFolderWithoutADriveProbe) {
    page(1);
    EXPECT_TRUE(m().label15->isVisibleTo(&m()));
    EXPECT_FALSE(m().VideoChargee);
    EXPECT_EQ(control().mode(), MediaControl::Mode::NotOpen);
    press(Suivante); // opened, its first frame shown, then one frame on
    EXPECT_TRUE(m().VideoChargee);
    EXPECT_EQ(renderState().FichierVideo, v.folder() + QStringLiteral("solid_cinepak.avi"));
    EXPECT_EQ(control().length(), 29);
    EXPECT_TRUE(on(1, solid));
    EXPECT_EQ(barPixels(), barFor(1, 29));
    EXPECT_EQ(drives.scans, 0);
    EXPECT_EQ(m().mousePointer(), pointers::Default);
    EXPECT_EQ(panel().Image4[Suivante]->mousePointer(), pointers::Link);

    page(2); // named in capitals, found all the same
    press(Fin);
    EXPECT_EQ(renderState().FichierVideo, v.folder() + QStringLiteral("solid_msvideo1.avi"));
    EXPECT_TRUE(on(29, referenceFrames("solid_msvideo1.avi")));
    EXPECT_EQ(drives.scans, 0);
}

TEST_F(Video, StepsFrameByFrameAcrossKeyFrames) {
    page(3);
    press(Debut);
    EXPECT_TRUE(on(0, keyed));
    for (int n = 1; n <= 12; ++n) {
        press(Suivante);
        ASSERT_TRUE(on(n, keyed));
        EXPECT_EQ(barPixels(), barFor(n, 29));
    }
    for (int n = 11; n >= 8; --n) {
        press(Precedente);
        ASSERT_TRUE(on(n, keyed));
    }
    press(Fin);
    EXPECT_TRUE(on(29, keyed));
    press(Precedente);
    EXPECT_TRUE(on(28, keyed));
    press(Debut);
    EXPECT_TRUE(on(0, keyed));
}

TEST_F(Video, PlayStopAndPause) {
    page(1);
    press(Lecture);
    wait(1000); // 15 frames a second
    EXPECT_TRUE(on(15, solid));
    EXPECT_EQ(barPixels(), barFor(15, 29));
    press(Pause);
    wait(1000);
    EXPECT_TRUE(on(15, solid));
    press(Lecture); // on from where it paused
    wait(400);
    EXPECT_TRUE(on(21, solid));
    press(Stop); // the first frame again
    EXPECT_TRUE(on(0, solid));
    EXPECT_EQ(barPixels(), 0);
    wait(1000);
    EXPECT_TRUE(on(0, solid));
}

TEST_F(Video, LectureAtTheEndStartsAgain) {
    page(1);
    press(Lecture);
    wait(3000);
    EXPECT_TRUE(on(29, solid));
    EXPECT_EQ(control().position(), control().length());
    EXPECT_EQ(barPixels(), barFor(28, 29)); // at the very end the bar stays
    press(Lecture);
    EXPECT_TRUE(on(0, solid));
    EXPECT_EQ(control().mode(), MediaControl::Mode::Playing);
    wait(500);
    EXPECT_TRUE(on(7, solid));
}

TEST_F(Video, PageDisplayClosesTheVideo) {
    page(1);
    press(Lecture);
    wait(300);
    page(4);
    EXPECT_EQ(control().mode(), MediaControl::Mode::NotOpen);
    EXPECT_FALSE(m().VideoChargee);
    EXPECT_FALSE(m().label15->isVisibleTo(&m()));
    page(1); // the panel again, its bar empty; the next press opens anew
    EXPECT_EQ(barPixels(), 0);
    EXPECT_FALSE(m().VideoChargee);
    press(Suivante);
    EXPECT_TRUE(on(1, solid));
}

TEST_F(Video, FoundOnTheDiscThenLookedForInItsFolderFirst) {
    QTemporaryDir disc;
    QDir(disc.path()).mkpath(QStringLiteral("ZORVV"));
    for (const char* name : {"disque.avi", "disque2.avi"})
        ASSERT_TRUE(QFile::copy(aviPath("solid_cinepak.avi"),
                                disc.path() + QStringLiteral("/ZORVV/") + QLatin1String(name)));
    drives.drives.set('F', disc.path());
    page(6);
    press(Suivante);
    EXPECT_TRUE(m().VideoChargee);
    EXPECT_EQ(drives.scans, 1);
    EXPECT_EQ(m().DossierVideo, disc.path() + QStringLiteral("/ZORVV/"));
    EXPECT_EQ(renderState().FichierVideo, m().DossierVideo + QStringLiteral("disque.avi"));
    EXPECT_TRUE(on(1, solid));
    page(7);
    press(Suivante);
    EXPECT_TRUE(m().VideoChargee);
    EXPECT_EQ(drives.scans, 1); // found in the same disc folder, no new scan
    EXPECT_EQ(renderState().FichierVideo, m().DossierVideo + QStringLiteral("disque2.avi"));
}

TEST_F(Video, CancelledDiscLeavesNothingOpenAndAsksAgain) {
    page(6); // on no drive: the box asks for the disc, and takes Cancel
    press(Lecture);
    ASSERT_EQ(v.messages.shown.size(), 1u);
    EXPECT_EQ(v.recorded.beep.count, 1);
    EXPECT_FALSE(m().VideoChargee);
    EXPECT_EQ(renderState().FichierVideo, QStringLiteral("disque.avi"));
    EXPECT_EQ(control().mode(), MediaControl::Mode::NotOpen);
    EXPECT_EQ(m().mousePointer(), pointers::Default);
    press(Suivante);
    EXPECT_EQ(v.messages.shown.size(), 2u);
    EXPECT_FALSE(m().VideoChargee);
}

TEST_F(Video, NothingIsLookedUpInTheCurrentFolder) {
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::copy(aviPath("solid_cinepak.avi"), elsewhere.path() + "/disque.avi"));
    const QString before = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    page(6);
    press(Lecture);
    QDir::setCurrent(before);
    EXPECT_EQ(v.messages.shown.size(), 1u); // the disc is asked for
    EXPECT_FALSE(m().VideoChargee);
    EXPECT_EQ(control().mode(), MediaControl::Mode::NotOpen);
}

TEST_F(Video, UnreadableFileOpensNothingAndIsTriedAgain) {
    page(5);
    const QImage before = m().PICTUREILLUS->image();
    press(Lecture);
    EXPECT_FALSE(m().VideoChargee);
    EXPECT_EQ(renderState().FichierVideo, QStringLiteral("cut.avi"));
    EXPECT_EQ(control().mode(), MediaControl::Mode::NotOpen);
    EXPECT_TRUE(v.messages.shown.empty());
    EXPECT_EQ(m().PICTUREILLUS->image(), before);
    for (Button b : {Suivante, Precedente, Pause, Stop, Fin, Debut, Lecture})
        press(b);
    EXPECT_FALSE(m().VideoChargee);
    EXPECT_EQ(control().mode(), MediaControl::Mode::NotOpen);
}

} // namespace
