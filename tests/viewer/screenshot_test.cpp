// The whole main window on the sample course's page 1, as the X server shows it, against a
// reference picture (half size; at most 0.3 % of the pixels may differ visibly, for font
// rendering). Runs under Xvfb.
//
// ZORV_UPDATE_REFERENCE=1 writes the reference anew from this run.
#include "platform/recording/recorded_opener.h"
#include "platform/recording/recording_services.h"
#include "viewer/multim.h"

#include "screen_picture.h"

#include <QApplication>
#include <QFile>

#include <gtest/gtest.h>

using namespace zorv;

namespace {

const QString kReference = QStringLiteral(ZORV_SOURCE_DIR "/tests/viewer/fixtures/page1.png");

} // namespace

TEST(Screenshot, MainWindowOnSamplePageOne) {
    static int argc = 1;
    static char name[] = "viewer_screenshot_test";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ASSERT_TRUE(QFile::exists(QStringLiteral(ZORV_PROGRAM_DIR "/ZORV.mdb")));

    RecordingServices recorded(QStringLiteral(ZORV_PROGRAM_DIR "/"), 1024, 768);
    RecordedOpener opener;
    Multim multim(recorded.services(), opener);
    multim.Form_Load();
    ASSERT_TRUE(recorded.messages.shown.empty());
    test::runEvents(800);

    const QRect frame = multim.frameGeometry();
    ASSERT_EQ(frame.size(), QSize(800, 600));
    const QImage view = test::screenPicture(frame).scaled(400, 300, Qt::IgnoreAspectRatio,
                                                          Qt::SmoothTransformation);
    EXPECT_TRUE(test::matchesReference(view, kReference, 0.003,
                                       QStringLiteral(ZORV_BINARY_DIR "/page1.actual.png"), 48));
}
