// The multimedia control: the commands the video panel sends, the frames they draw, playing
// in time on a clock that moves only when told (and once in real time), the status
// notifications and the sound.
#include "application.h"
#include "common/resume.h"
#include "media_fixture.h"
#include "platform/forms/timer.h"
#include "platform/media/timers_clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

namespace zorv::test {
namespace {

using Mode = MediaControl::Mode;

class Control : public ::testing::Test {
protected:
    void SetUp() override { ensureApplication(); }

    std::unique_ptr<MediaControl> open(const char* file, SoundOutput* sound = nullptr) {
        auto c = std::make_unique<MediaControl>(clock, sound);
        c->setDisplay(&display);
        QObject::connect(c.get(), &MediaControl::statusUpdate, [this] { ++statuses; });
        c->setFileName(aviPath(file));
        c->open();
        return c;
    }
    // The control stands on frame n and the display shows it.
    ::testing::AssertionResult on(const MediaControl& c, int n) {
        if (c.position() != n || c.shownFrame() != n || display.frames.empty() ||
            !samePixels(display.frames.back(), keyed[n]))
            return ::testing::AssertionFailure()
                   << "position " << c.position() << ", shown " << c.shownFrame() << ", want " << n;
        return ::testing::AssertionSuccess();
    }
    void showFrom(MediaControl& c, int from) { // the panel's way to show one frame
        c.setFrom(from);
        c.play();
        c.stop();
    }

    ManualClock clock;
    RecordingDisplay display;
    int statuses = 0;
    const std::vector<QImage> keyed = referenceFrames("keyed_cinepak.avi");
};

TEST_F(Control, OpensWithoutDrawing) {
    auto c = open("keyed_cinepak.avi");
    EXPECT_EQ(c->mode(), Mode::Stopped);
    EXPECT_EQ(c->length(), 29);
    EXPECT_EQ(c->position(), 0);
    EXPECT_EQ(c->legacyProperty(QStringLiteral("Length"), {}).number, 29);
    EXPECT_TRUE(display.frames.empty());
    showFrom(*c, 0);
    EXPECT_TRUE(on(*c, 0));
    EXPECT_EQ(c->mode(), Mode::Stopped);
    EXPECT_EQ(display.frames.size(), 1u);
}

TEST_F(Control, StepsFrameByFrame) {
    auto c = open("keyed_cinepak.avi");
    showFrom(*c, 0);
    for (int n = 1; n <= 12; ++n) {
        c->step();
        ASSERT_TRUE(on(*c, n));
    }
    for (int n = 11; n >= 8; --n) { // back across the key frame at 10
        c->back();
        ASSERT_TRUE(on(*c, n));
    }
    showFrom(*c, c->length());
    EXPECT_TRUE(on(*c, 29));
    c->step(); // nothing lies beyond the last frame
    EXPECT_TRUE(on(*c, 29));
    c->back();
    EXPECT_TRUE(on(*c, 28));
    c->prev();
    EXPECT_TRUE(on(*c, 0));
    c->back();
    EXPECT_TRUE(on(*c, 0));
}

TEST_F(Control, PlaysInTimeToTheEnd) {
    auto c = open("keyed_cinepak.avi");
    c->play();
    EXPECT_EQ(c->mode(), Mode::Playing);
    EXPECT_TRUE(on(*c, 0));
    clock.advance(1000); // 15 frames a second
    EXPECT_TRUE(on(*c, 15));
    EXPECT_EQ(c->legacyProperty(QStringLiteral("Position"), {}).number, 15);
    ASSERT_EQ(display.frames.size(), 16u); // every frame, once, in order
    for (int n = 0; n <= 15; ++n)
        EXPECT_TRUE(samePixels(display.frames[n], keyed[n])) << n;
    EXPECT_EQ(statuses, 16);
    clock.advance(1000);
    EXPECT_TRUE(on(*c, 29));
    EXPECT_EQ(c->position(), c->length());
    EXPECT_EQ(c->mode(), Mode::Stopped);
    EXPECT_FALSE(clock.pending());
    c->play(); // at the end: nothing left to play
    EXPECT_EQ(c->mode(), Mode::Stopped);
    EXPECT_TRUE(on(*c, 29));
}

TEST_F(Control, PauseAndStopKeepTheFrame) {
    auto c = open("keyed_cinepak.avi");
    c->play();
    clock.advance(400);
    EXPECT_TRUE(on(*c, 6));
    c->pause();
    EXPECT_EQ(c->mode(), Mode::Paused);
    clock.advance(1000);
    EXPECT_TRUE(on(*c, 6));
    c->play();
    clock.advance(200);
    EXPECT_TRUE(on(*c, 9));
    c->stop();
    EXPECT_EQ(c->mode(), Mode::Stopped);
    clock.advance(1000);
    EXPECT_TRUE(on(*c, 9));
    c->setFrom(0); // From serves the next Play only
    c->play();
    clock.advance(134);
    c->stop();
    EXPECT_TRUE(on(*c, 2));
    c->play();
    EXPECT_TRUE(on(*c, 2));
    c->step(); // a step while playing stops there first
    EXPECT_EQ(c->mode(), Mode::Stopped);
    EXPECT_TRUE(on(*c, 3));
}

TEST_F(Control, StatusAtLeastEverySecond) {
    auto c = open("slow.avi"); // one frame every two seconds
    EXPECT_EQ(c->length(), 2);
    c->play();
    const int first = statuses;
    clock.advance(1000);
    EXPECT_EQ(c->position(), 0);
    EXPECT_GT(statuses, first);
    clock.advance(3000);
    EXPECT_EQ(c->position(), 2);
}

TEST_F(Control, RefusedCommands) {
    MediaControl c(clock);
    c.setDisplay(&display);
    for (auto command : {&MediaControl::play, &MediaControl::stop, &MediaControl::pause,
                         &MediaControl::step, &MediaControl::back, &MediaControl::prev})
        EXPECT_THROW((c.*command)(), StepError);
    EXPECT_NO_THROW(c.close());
    c.setFileName(aviPath("keyed_cinepak.avi"));
    c.open();
    EXPECT_EQ(c.mode(), Mode::Stopped);
    c.setFileName(aviPath("no_such_file.avi")); // a failed open leaves nothing open
    EXPECT_THROW(c.open(), StepError);
    EXPECT_EQ(c.mode(), Mode::NotOpen);
    EXPECT_EQ(c.length(), 0);
    EXPECT_THROW(c.play(), StepError);
    EXPECT_TRUE(display.frames.empty());
}

TEST_F(Control, SoundGoesToTheDevice) {
    RecordingSound sound;
    auto c = open("solid_cinepak.avi", &sound);
    c->setFrom(5); // a frame shown by "Play" and "Stop" sounds nothing
    c->play();
    c->stop();
    c->play();
    EXPECT_EQ(sound.starts, 0);
    clock.advance(40); // the first tick starts the device
    // The sound is decoded on the worker's thread: give it real time to get ahead.
    QElapsedTimer waited;
    waited.start();
    while (sound.played.size() < 11025 && waited.elapsed() < 5000) {
        QThread::msleep(5);
        clock.advance(40);
    }
    EXPECT_EQ(sound.starts, 1);
    EXPECT_EQ(sound.rate, 11025);
    EXPECT_EQ(sound.channels, 1);
    EXPECT_GE(sound.played.size(), 11025);
    EXPECT_EQ(sound.played.size() % 2, 0);
    c->pause();
    EXPECT_EQ(sound.stops, 1);
    c->step();
    c->close();

    RecordingSound none; // no device: the video plays all the same, silently
    none.device = false;
    auto d = open("solid_cinepak.avi", &none);
    d->play();
    clock.advance(3000);
    EXPECT_EQ(d->position(), d->length());
    EXPECT_TRUE(none.played.isEmpty());
}

TEST(ControlOnRealTime, PlaysThroughTheEventLoop) {
    ensureApplication();
    LoopTimers timers;
    TimersClock clock(timers);
    RecordingDisplay display;
    MediaControl c(clock);
    c.setDisplay(&display);
    c.setFileName(aviPath("keyed_cinepak.avi"));
    c.open();
    QElapsedTimer elapsed;
    elapsed.start();
    c.play();
    while (c.mode() == MediaControl::Mode::Playing && elapsed.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    while (c.shownFrame() != c.length() && elapsed.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_GE(elapsed.elapsed(), 1900); // 30 frames at 15 a second
    EXPECT_EQ(c.position(), 29);
    ASSERT_EQ(c.shownFrame(), 29);
    EXPECT_TRUE(samePixels(display.frames.back(), referenceFrames("keyed_cinepak.avi")[29]));
    EXPECT_GE(display.frames.size(), 10u);
}

} // namespace
} // namespace zorv::test
