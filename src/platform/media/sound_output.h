#pragma once
// Where the video's sound goes: the default audio device through Qt Multimedia. Without a
// device (or one that refuses the format) the video plays silently; that is no error.
#include <QByteArray>

#include <memory>

namespace zorv {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts a stream of 16-bit interleaved samples; false when nothing can play it.
    virtual bool start(int sampleRate, int channels) = 0;
    // Bytes the stream takes now without waiting.
    virtual qint64 bytesFree() const = 0;
    virtual void write(const QByteArray& samples) = 0;
    // Ends the stream at once (what is queued is dropped).
    virtual void stop() = 0;
};

// The device, reached through the media module (which alone links Qt Multimedia) from the
// first sound started.
class DeviceSound : public SoundOutput {
public:
    DeviceSound();
    ~DeviceSound() override;
    bool start(int sampleRate, int channels) override;
    qint64 bytesFree() const override;
    void write(const QByteArray& samples) override;
    void stop() override;

private:
    std::unique_ptr<SoundOutput> device_;
};

} // namespace zorv
