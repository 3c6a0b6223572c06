#include "platform/media/sound_output.h"

#include "platform/media/media_module.h"

namespace zorv {

DeviceSound::DeviceSound() = default;
DeviceSound::~DeviceSound() = default;

bool DeviceSound::start(int sampleRate, int channels) {
    if (!device_) {
        const MediaModule* module = mediaModule();
        if (!module) return false;
        device_ = module->openDevice();
    }
    return device_ && device_->start(sampleRate, channels);
}

qint64 DeviceSound::bytesFree() const {
    return device_ ? device_->bytesFree() : 0;
}

void DeviceSound::write(const QByteArray& samples) {
    if (device_) device_->write(samples);
}

void DeviceSound::stop() {
    if (device_) device_->stop();
}

} // namespace zorv
