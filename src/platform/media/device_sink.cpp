#include "platform/media/device_sink.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace zorv {

DeviceSink::DeviceSink() = default;
DeviceSink::~DeviceSink() {
    stop();
}

bool DeviceSink::start(int sampleRate, int channels) {
    stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return false;
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(channels);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) return false;
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->setBufferSize(sampleRate * channels); // half a second of 16-bit samples
    io_ = sink_->start();
    if (!io_) {
        sink_.reset();
        return false;
    }
    return true;
}

qint64 DeviceSink::bytesFree() const {
    return sink_ && io_ ? sink_->bytesFree() : 0;
}

void DeviceSink::write(const QByteArray& samples) {
    if (io_) io_->write(samples);
}

void DeviceSink::stop() {
    if (sink_) sink_->stop();
    sink_.reset();
    io_ = nullptr;
}

} // namespace zorv
