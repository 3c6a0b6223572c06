#pragma once
// The video libraries (FFmpeg's and their codecs', Qt Multimedia for the sound) are large:
// linked into the program they would cost every start-up their loading and their pages, for
// a video the pupil may never open. They live in a module of their own, loaded with the first
// video opened.
#include "platform/media/decoders.h"
#include "platform/media/sound_output.h"

#include <QString>

#include <memory>

namespace zorv {

// What the module gives; its entry point, `zorvMediaModule`, returns it.
struct MediaModule {
    // Null when the file is no AVI this system can read (see AviFile and AviVideo).
    std::unique_ptr<VideoFrames> (*openVideo)(const QString& path);
    // Null when the file is no such AVI or has no sound it can decode.
    std::unique_ptr<SoundSamples> (*openSound)(const QString& path);
    // The default audio device (see DeviceSound).
    std::unique_ptr<SoundOutput> (*openDevice)();
};

// The module, loaded on the first call: beside the executable, else where the build put it.
// Null when it cannot be loaded; then no video opens.
const MediaModule* mediaModule();

} // namespace zorv
