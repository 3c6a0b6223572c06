// The media module's entry point: the decoders over FFmpeg's libraries and the audio device
// through Qt Multimedia, which only this module links.
#include "platform/media/avi_sound.h"
#include "platform/media/avi_video.h"
#include "platform/media/device_sink.h"
#include "platform/media/media_module.h"

namespace {

const zorv::MediaModule kModule{
    [](const QString& path) -> std::unique_ptr<zorv::VideoFrames> {
        return zorv::AviVideo::open(path);
    },
    [](const QString& path) -> std::unique_ptr<zorv::SoundSamples> {
        return zorv::AviSound::open(path);
    },
    []() -> std::unique_ptr<zorv::SoundOutput> { return std::make_unique<zorv::DeviceSink>(); },
};

} // namespace

extern "C" __attribute__((visibility("default"))) const zorv::MediaModule* zorvMediaModule() {
    return &kModule;
}
