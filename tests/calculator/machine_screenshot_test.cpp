// The calculator window as the X server shows it, an expression in its display, against a
// reference picture (at most 0.3 % of the pixels may differ visibly, for font rendering).
// Runs under Xvfb.
//
// ZORV_UPDATE_REFERENCE=1 writes the reference anew from this run.
#include "calculator/machine.h"
#include "platform/forms/command_button.h"
#include "platform/recording/recording_services.h"

#include "application.h"
#include "screen_picture.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace zorv;

namespace {

const QString kReference = QStringLiteral(ZORV_SOURCE_DIR "/tests/calculator/fixtures/machine.png");

} // namespace

TEST(Screenshot, CalculatorWindow) {
    test::ensureApplication();
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));

    RecordingServices recorded(QStringLiteral("/nowhere/"), 1024, 768);
    CalculatorModel model;
    Machine machine(recorded.services(), model);
    machine.move(40, 40);
    machine.show();
    for (Key k : {Key::B2, Key::bsin, Key::B3, Key::B0, Key::plus, Key::pi})
        machine.key(k)->click();
    test::runEvents(800);

    const QRect inner(machine.mapToGlobal(QPoint(0, 0)), machine.size());
    ASSERT_EQ(inner.size(), QSize(301, 430));
    EXPECT_TRUE(test::matchesReference(test::screenPicture(inner), kReference, 0.003,
                                       QStringLiteral(ZORV_BINARY_DIR "/machine.actual.png"), 48));
}
