#include "calculator/machine.h"

#include "application.h"
#include "platform/forms/command_button.h"
#include "platform/recording/recording_services.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <vector>

using namespace zorv;

namespace {

struct MachineWindow : ::testing::Test {
    MachineWindow() { test::ensureApplication(); }
    RecordingServices recorded{QStringLiteral("/nonexistent/")};
    CalculatorModel model;
};

QString rgbText(QRgb c) {
    return QStringLiteral("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

// Records the display's text at each of its paints.
struct PaintSpy : QObject {
    explicit PaintSpy(QLineEdit* display) : display_(display) { display->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted.push_back(display_->text());
        return false;
    }
    QLineEdit* display_;
    std::vector<QString> painted;
};

} // namespace

TEST_F(MachineWindow, PaintsTheRampAndTheEngravedFrames) {
    Machine machine(recorded.services(), model);
    const QImage image = machine.grab().toImage();
    ASSERT_EQ(image.size(), QSize(301, 430));
    struct Pixel {
        int x, y;
        QRgb colour;
    } pixels[] = {
        // The ramp, c = 200 - x / 2 rounded halves to even, in a row free of controls.
        {0, 110, qRgb(200, 250, 250)},
        {3, 110, qRgb(198, 248, 248)},
        {5, 110, qRgb(198, 248, 248)},
        {7, 110, qRgb(196, 246, 246)},
        {150, 110, qRgb(125, 175, 175)},
        {300, 110, qRgb(50, 100, 100)},
        // The window's edge: black over the top and the left, white below and on the right.
        {1, 110, qRgb(0, 0, 0)},
        {150, 1, qRgb(0, 0, 0)},
        {299, 1, qRgb(255, 255, 255)},
        {299, 110, qRgb(255, 255, 255)},
        {150, 428, qRgb(255, 255, 255)},
        {1, 428, qRgb(255, 255, 255)},
        {150, 429, qRgb(125, 175, 175)},
        // Round the digit keys: dark cyan outside, white inside and right of it.
        {81, 300, qRgb(0, 128, 128)},
        {82, 300, qRgb(255, 255, 255)},
        {205, 300, qRgb(0, 128, 128)},
        {206, 300, qRgb(255, 255, 255)},
        {150, 289, qRgb(0, 128, 128)},
        {150, 290, qRgb(255, 255, 255)},
        {150, 420, qRgb(0, 128, 128)},
        {150, 421, qRgb(255, 255, 255)},
        // The display and the options panel.
        {20, 20, qRgb(0, 0, 0)},
        {18, 122, qRgb(192, 192, 192)},
    };
    for (const Pixel& p : pixels)
        EXPECT_EQ(rgbText(image.pixel(p.x, p.y)), rgbText(p.colour)) << p.x << "," << p.y;
}

TEST_F(MachineWindow, CalculatingPaintsTheDisplayTwice) {
    Machine machine(recorded.services(), model);
    machine.show();
    for (char c : std::string("2+3"))
        machine.model().type(static_cast<unsigned char>(c));
    QApplication::processEvents();
    PaintSpy spy(machine.z1);
    machine.key(Key::EXE)->click();
    EXPECT_EQ(spy.painted, (std::vector<QString>{QString::fromUtf8(messages::Busy), " 5"}));
    QApplication::processEvents();
    EXPECT_EQ(spy.painted.size(), 2u);
    EXPECT_EQ(recorded.beep.count, 0);

    machine.key(Key::EFFACE)->click(); // nothing typed: no change, no paint
    machine.key(Key::B1)->click();
    machine.key(Key::div)->click();
    machine.key(Key::B0)->click();
    machine.key(Key::EXE)->click();
    EXPECT_EQ(machine.z1->text(), "Calcul impossible");
    EXPECT_EQ(recorded.beep.count, 1);
}
