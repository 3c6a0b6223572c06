#pragma once
// The pictures of an AVI file, frame by frame. Any frame can be asked for, in any order, and
// comes out exactly as a decode from the first frame shows it: a step back seeks to the key
// frame before it and decodes forward. One thread at a time.
#include "platform/media/avi_file.h"
#include "platform/media/decoders.h"

#include <QImage>
#include <QSize>

#include <cstdint>
#include <memory>
#include <vector>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace zorv {

class AviVideo : public VideoFrames {
public:
    // Most frames a file may count; what lies beyond is not read.
    static constexpr int kMaxFrames = 500000;

    // Null when the file is no AVI with a readable picture (see AviFile), or holds no frame.
    static std::unique_ptr<AviVideo> open(const QString& path);
    ~AviVideo() override;
    AviVideo(const AviVideo&) = delete;
    AviVideo& operator=(const AviVideo&) = delete;

    int frameCount() const override { return static_cast<int>(frames_.size()); }
    QSize size() const override { return size_; }
    std::int64_t frameNum() const override { return num_; }
    std::int64_t frameDen() const override { return den_; }
    bool hasSound() const override { return hasSound_; }
    QImage frame(int n) override;

private:
    struct Entry {
        std::int64_t pts;
        bool key;
    };

    AviVideo() = default;
    bool listFrames();
    bool scanFrames();
    int indexOf(std::int64_t pts, int after) const;
    void seekTo(int key);
    bool decode(int index);
    bool toImage(const AVFrame* frame);

    std::unique_ptr<AviFile> file_;
    AVCodecContext* codec_ = nullptr;
    AVPacket* packet_ = nullptr;
    AVFrame* picture_ = nullptr;
    SwsContext* sws_ = nullptr;
    std::vector<Entry> frames_;
    QSize size_;
    std::int64_t num_ = 1;
    std::int64_t den_ = 15;
    bool hasSound_ = false;
    bool indexed_ = false; // the file's index lists the frames

    int decoded_ = -1; // the last frame through the decoder; -1 after a seek
    int read_ = -1;    // the last frame whose packet was read
    QImage last_;      // the picture of frame decoded_
};

} // namespace zorv
