#pragma once
// The sound of an AVI file, decoded to 16-bit samples (mono or stereo, interleaved) at the
// file's rate, read forward from any time. One thread at a time.
#include "platform/media/avi_file.h"

#include <QByteArray>

#include <cstdint>
#include <memory>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwrContext;

namespace zorv {

class AviSound {
public:
    // Null when the file is no AVI this system can read or has no sound it can decode.
    static std::unique_ptr<AviSound> open(const QString& path);
    ~AviSound();
    AviSound(const AviSound&) = delete;
    AviSound& operator=(const AviSound&) = delete;

    int sampleRate() const { return rate_; }
    int channels() const { return channels_; }

    // Reads from `ms` milliseconds after the start (0 when the file cannot seek there).
    void seek(std::int64_t ms);
    // The next samples; empty at the end of what can be read.
    QByteArray read();

private:
    AviSound() = default;
    QByteArray convert(const AVFrame* frame);

    std::unique_ptr<AviFile> file_;
    AVCodecContext* codec_ = nullptr;
    AVPacket* packet_ = nullptr;
    AVFrame* samples_ = nullptr;
    SwrContext* swr_ = nullptr;
    int rate_ = 0;
    int channels_ = 0;
    int inFormat_ = -1; // what the resampler was made for
    int inChannels_ = 0;
    std::int64_t skip_ = 0;   // samples still to drop after a seek, -1: by the packets' times
    std::int64_t target_ = 0; // after a seek: the first sample wanted, in samples
    bool ended_ = false;
};

} // namespace zorv
