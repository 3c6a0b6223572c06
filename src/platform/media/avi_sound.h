#pragma once
// The sound of an AVI file, decoded to 16-bit samples (mono or stereo, interleaved) at the
// file's rate, read forward from any time. One thread at a time.
#include "platform/media/avi_file.h"
#include "platform/media/decoders.h"

#include <QByteArray>

#include <cstdint>
#include <memory>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwrContext;

namespace zorv {

class AviSound : public SoundSamples {
public:
    // Null when the file is no AVI this system can read or has no sound it can decode.
    static std::unique_ptr<AviSound> open(const QString& path);
    ~AviSound() override;
    AviSound(const AviSound&) = delete;
    AviSound& operator=(const AviSound&) = delete;

    int sampleRate() const override { return rate_; }
    int channels() const override { return channels_; }
    void seek(std::int64_t ms) override;
    QByteArray read() override;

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
