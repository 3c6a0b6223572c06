// The window geometry after start-up, through the screen the program measures: screens wider
// than 810 pixels hold the window at 800 x 600, centred, whatever the platform does to it;
// narrower ones let it be maximised and minimised and hold only a normal window at 800 x 600
// where it stands.
#include "viewer_fixture.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::test;

namespace {

void letThrough() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

bool maximised(const QWidget& w) {
    return w.windowState() & Qt::WindowMaximized;
}

} // namespace

TEST(Geometry, HeldOnScreensWiderThan810PixelsOnly) {
    struct Case {
        int width;
        bool held;
    };
    for (Case c : {Case{800, false}, Case{810, false}, Case{811, true}, Case{1024, true}}) {
        SCOPED_TRACE(c.width);
        Viewer v(c.width, 768);
        v.course({{"1", "1", markupOf({"Accueil¶"})}});
        ASSERT_EQ(v.start(), std::nullopt);
        Multim& m = v.window();
        const QRect centred((c.width - 800) / 2, 84, 800, 600);

        if (c.held) {
            EXPECT_EQ(m.frameGeometry(), centred);
            EXPECT_EQ(m.EtatEcran, 2);
            for (Qt::WindowState s : {Qt::WindowMaximized, Qt::WindowMinimized}) {
                m.setWindowState(s);
                letThrough();
                EXPECT_EQ(m.windowState(), Qt::WindowNoState);
                EXPECT_EQ(m.frameGeometry(), centred);
            }
            m.setGeometry(10, 10, 640, 480); // a drag of the border
            letThrough();
            EXPECT_EQ(m.frameGeometry(), centred);
        } else {
            EXPECT_TRUE(maximised(m));
            EXPECT_EQ(m.EtatEcran, 0);
            m.setWindowState(Qt::WindowNoState);
            m.move(30, 40);
            m.resize(500, 300);
            letThrough();
            EXPECT_EQ(m.frameGeometry(), QRect(30, 40, 800, 600)); // not centred
            m.setWindowState(Qt::WindowMaximized);
            letThrough();
            EXPECT_TRUE(maximised(m));
            m.setWindowState(Qt::WindowMinimized);
            letThrough();
            EXPECT_EQ(m.windowState(), Qt::WindowMinimized);
            EXPECT_EQ(m.EtatEcran, 0);
        }
    }
}

// A twips-per-pixel reading that rounds to 0 counts the screen's width at 15 twips per pixel;
// the window is still 800 x 600 pixels, centred from the screen's real measures.
TEST(Geometry, TwipsPerPixelRoundingTo0CountsTheWidthAt15) {
    Viewer v(1024, 768);
    v.course({{"1", "1", markupOf({"Accueil¶"})}});
    ASSERT_EQ(v.start(), std::nullopt);
    Multim& m = v.window();

    v.screen = FixedScreen(40000, 30000, 0.4); // 16000 twips: 1066 pixels at 15
    m.setWindowState(Qt::WindowMaximized);
    letThrough();
    EXPECT_EQ(m.windowState(), Qt::WindowNoState);
    EXPECT_EQ(m.frameGeometry(), QRect(19600, 14700, 800, 600));

    v.screen = FixedScreen(20000, 15000, 0.4); // 8000 twips: 533 pixels at 15
    m.setWindowState(Qt::WindowMaximized);
    letThrough();
    EXPECT_TRUE(maximised(m));
}
