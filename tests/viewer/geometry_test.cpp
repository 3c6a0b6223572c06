// The window geometry held after start-up: wide screens keep 800 x 600 centred, narrower
// ones let the window be maximised and hold only a normal window at 800 x 600.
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

} // namespace

TEST(Geometry, WideScreenBringsTheWindowBackCentred) {
    Viewer v(1024, 768);
    v.course({{"1", "1", markupOf({"Accueil¶"})}});
    ASSERT_EQ(v.start(), std::nullopt);
    Multim& m = v.window();
    const QRect centre(112, 84, 800, 600);
    EXPECT_EQ(m.frameGeometry(), centre);
    EXPECT_EQ(m.EtatEcran, 2);

    m.setWindowState(Qt::WindowMaximized);
    letThrough();
    EXPECT_EQ(m.windowState() & Qt::WindowMaximized, 0);
    EXPECT_EQ(m.frameGeometry(), centre);

    m.setGeometry(10, 10, 640, 480); // a drag of the border
    letThrough();
    EXPECT_EQ(m.frameGeometry(), centre);
}

TEST(Geometry, NarrowScreenHoldsOnlyANormalWindowWhereItStands) {
    Viewer v(800, 600);
    v.course({{"1", "1", markupOf({"Accueil¶"})}});
    ASSERT_EQ(v.start(), std::nullopt);
    Multim& m = v.window();
    EXPECT_TRUE(m.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(m.EtatEcran, 0);

    m.setWindowState(Qt::WindowNoState);
    m.move(30, 40);
    m.resize(500, 300);
    letThrough();
    EXPECT_EQ(m.frameGeometry().size(), QSize(800, 600));
    EXPECT_EQ(m.pos(), QPoint(30, 40));
}
