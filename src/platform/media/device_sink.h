#pragma once
// The default audio device through Qt Multimedia, in the media module (see DeviceSound).
#include "platform/media/sound_output.h"

#include <memory>

class QAudioSink;
class QIODevice;

namespace zorv {

class DeviceSink : public SoundOutput {
public:
    DeviceSink();
    ~DeviceSink() override;
    bool start(int sampleRate, int channels) override;
    qint64 bytesFree() const override;
    void write(const QByteArray& samples) override;
    void stop() override;

private:
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* io_ = nullptr;
};

} // namespace zorv
