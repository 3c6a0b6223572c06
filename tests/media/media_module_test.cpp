// The video libraries are no part of the program's start-up: they load, in the media module,
// with the first video opened, and that video plays through them (frames and sound).
#include "application.h"
#include "media_fixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

namespace zorv::test {
namespace {

bool mapped(const char* library) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

TEST(MediaModule, TheVideoLibrariesLoadWithTheFirstVideo) {
    ensureApplication();
    EXPECT_FALSE(mapped("libavcodec"));
    EXPECT_FALSE(mapped("libavformat"));

    ManualClock clock;
    RecordingDisplay display;
    RecordingSound sound;
    MediaControl c(clock, &sound);
    c.setDisplay(&display);
    c.setFileName(aviPath("solid_cinepak.avi"));
    c.open();
    EXPECT_TRUE(mapped("zorv-media"));
    EXPECT_TRUE(mapped("libavcodec"));
    EXPECT_EQ(c.length(), 29);

    const std::vector<QImage> reference = referenceFrames("solid_cinepak.avi");
    c.play();
    clock.advance(1000);
    // The sound is decoded on the worker's thread: give it real time to get ahead.
    QElapsedTimer waited;
    waited.start();
    while (sound.played.isEmpty() && waited.elapsed() < 5000) {
        QThread::msleep(5);
        clock.advance(40);
    }
    c.stop();
    ASSERT_FALSE(display.frames.empty());
    EXPECT_TRUE(samePixels(display.frames.front(), reference[0]));
    EXPECT_EQ(sound.rate, 11025);
    EXPECT_FALSE(sound.played.isEmpty());
}

// The program's sound device is the module's too; a stopped stream takes nothing.
TEST(MediaModule, TheAudioDeviceComesFromTheModule) {
    ensureApplication();
    DeviceSound sound;
    EXPECT_EQ(sound.bytesFree(), 0);
    sound.start(11025, 1); // plays, or says it cannot (a machine without sound)
    sound.stop();
    EXPECT_EQ(sound.bytesFree(), 0);
    EXPECT_TRUE(mapped("zorv-media"));
}

} // namespace
} // namespace zorv::test
