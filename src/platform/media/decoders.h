#pragma once
// What the decoding thread asks of an open video: its frames and its sound. The video
// libraries behind them live in the media module (see media_module.h), loaded with the
// first video opened.
#include <QByteArray>
#include <QImage>
#include <QSize>

#include <cstdint>

namespace zorv {

class VideoFrames {
public:
    virtual ~VideoFrames() = default;
    virtual int frameCount() const = 0;
    virtual QSize size() const = 0;
    // One frame lasts frameNum / frameDen seconds.
    virtual std::int64_t frameNum() const = 0;
    virtual std::int64_t frameDen() const = 0;
    virtual bool hasSound() const = 0;
    // Frame n (clamped to the frames there are), RGB32 at the file's size. A frame that
    // cannot be decoded shows the one before it (black when there is none).
    virtual QImage frame(int n) = 0;
};

// 16-bit samples (mono or stereo, interleaved) at the file's rate, read forward.
class SoundSamples {
public:
    virtual ~SoundSamples() = default;
    virtual int sampleRate() const = 0;
    virtual int channels() const = 0;
    // Reads from `ms` milliseconds after the start (0 when the file cannot seek there).
    virtual void seek(std::int64_t ms) = 0;
    // The next samples; empty at the end of what can be read.
    virtual QByteArray read() = 0;
};

} // namespace zorv
