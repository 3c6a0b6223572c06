#pragma once
// What the media tests share: the generated test videos and their reference decodes, a
// clock that moves only when told, a display and a sound device that keep what they get.
#include "platform/media/media_control.h"
#include "platform/media/playback_clock.h"
#include "platform/media/sound_output.h"
#include "support/scratch_files.h"

#include <QImage>
#include <QString>

#include <filesystem>
#include <functional>
#include <vector>

namespace zorv::test {

QString aviPath(const char* name);
// The command line's decode of a test video, frame after frame.
std::vector<QImage> referenceFrames(const char* name, QSize size = {64, 48});
// True when the two pictures hold the same pixels (alpha aside).
bool samePixels(const QImage& a, const QImage& b);

class ManualClock : public PlaybackClock {
public:
    std::int64_t now() const override { return now_; }
    void callAt(std::int64_t when, std::function<void()> due) override;
    void cancel() override { due_ = {}; }
    bool stepped() const override { return true; }
    // Moves the clock on by ms, running each call that falls due on the way at its time.
    void advance(std::int64_t ms);
    bool pending() const { return static_cast<bool>(due_); }

private:
    std::int64_t now_ = 0;
    std::int64_t when_ = 0;
    std::function<void()> due_;
};

struct RecordingDisplay : VideoDisplay {
    std::vector<QImage> frames;
    void showFrame(const QImage& frame) override { frames.push_back(frame); }
};

struct RecordingSound : SoundOutput {
    bool device = true;
    int rate = 0, channels = 0, starts = 0, stops = 0;
    QByteArray played;
    bool start(int sampleRate, int ch) override;
    qint64 bytesFree() const override { return device ? 1 << 20 : 0; }
    void write(const QByteArray& samples) override { played += samples; }
    void stop() override { ++stops; }
};

} // namespace zorv::test
