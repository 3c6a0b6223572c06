// The test window as the X server shows it, over the sample course's first test with one
// question answered right and the next answered wrong (its correction and marks on screen),
// against a reference picture (half size; at most 0.3 % of the pixels may differ visibly, for
// font rendering). Runs under Xvfb.
//
// ZORV_UPDATE_REFERENCE=1 writes the reference anew from this run.
#include "exo_fixture.h"

#include "application.h"
#include "platform/forms/option_button.h"
#include "platform/forms/text_box.h"
#include "screen_picture.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace zorv;

TEST(Screenshot, TestWindowWithAnsweredQuestions) {
    test::ensureApplication();
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));

    test::ExoWindow w(QStringLiteral(ZORV_PROGRAM_DIR "/"));
    w.mainWindow.show();
    Exo& exo = w.open(1);
    exo.Option1[1]->setValue(true); // 5,0 m/s: right
    exo.command5_Click();
    ASSERT_EQ(testState().QuestionCourante, 2);
    exo.Check1[0]->setValue(1); // the point of application alone: wrong
    exo.command5_Click();
    ASSERT_EQ(testState().EtatQuestions[2], -1);
    test::runEvents(800);

    const QImage shown = test::screenPicture(exo.frameGeometry());
    const QImage view = shown.scaled(shown.width() / 2, shown.height() / 2, Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation);
    EXPECT_TRUE(test::matchesReference(
        view, QStringLiteral(ZORV_SOURCE_DIR "/tests/selftest/fixtures/answered.png"), 0.003,
        QStringLiteral(ZORV_BINARY_DIR "/answered.actual.png"), 48));
}
