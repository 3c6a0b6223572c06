#include "platform/media/avi_video.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

namespace zorv {

std::unique_ptr<AviVideo> AviVideo::open(const QString& path) {
    std::unique_ptr<AviVideo> v(new AviVideo);
    v->file_ = AviFile::open(path, AviFile::Keep::Video);
    if (!v->file_) return nullptr;
    const AVStream* st = v->file_->videoStream();
    v->hasSound_ = v->file_->soundStream() != nullptr;
    v->codec_ = openDecoder(st);
    if (!v->codec_) return nullptr;
    v->size_ = QSize(st->codecpar->width, st->codecpar->height);

    // A frame lasts one tick of the stream's time base (the file's scale over its rate); a
    // rate no player could keep (under a millisecond, over ten seconds) reads as 15 a second.
    const AVRational tb = st->time_base;
    if (tb.num > 0 && tb.den > 0 && std::int64_t{tb.num} * 1000 >= tb.den &&
        std::int64_t{tb.num} <= std::int64_t{tb.den} * 10) {
        v->num_ = tb.num;
        v->den_ = tb.den;
    }

    v->packet_ = av_packet_alloc();
    v->picture_ = av_frame_alloc();
    if (!v->packet_ || !v->picture_) return nullptr;
    if (!v->listFrames() && !v->scanFrames()) return nullptr;
    return v;
}

AviVideo::~AviVideo() {
    sws_freeContext(sws_);
    av_frame_free(&picture_);
    av_packet_free(&packet_);
    avcodec_free_context(&codec_);
}

// The frames as the file's index lists them, those that lie within the file.
bool AviVideo::listFrames() {
    AVStream* st = file_->videoStream();
    const int n = std::min(avformat_index_get_entries_count(st), kMaxFrames);
    for (int i = 0; i < n; ++i) {
        const AVIndexEntry* e = avformat_index_get_entry(st, i);
        if (!e || e->pos < 0 || e->pos >= file_->fileSize()) continue;
        frames_.push_back({e->timestamp, (e->flags & AVINDEX_KEYFRAME) != 0});
    }
    indexed_ = !frames_.empty();
    return indexed_;
}

// No index (a cut file, or one written without): the frames are found by reading the file
// through once. Seeking back is then a rewind.
bool AviVideo::scanFrames() {
    while (frameCount() < kMaxFrames && file_->read(packet_)) {
        std::int64_t pts = packet_->pts;
        if (!frames_.empty() && (pts == AV_NOPTS_VALUE || pts <= frames_.back().pts))
            pts = frames_.back().pts + 1;
        else if (pts == AV_NOPTS_VALUE)
            pts = 0;
        frames_.push_back({pts, (packet_->flags & AV_PKT_FLAG_KEY) != 0});
        av_packet_unref(packet_);
    }
    decoded_ = frameCount() - 1; // at the end: the first frame asked for rewinds
    return !frames_.empty();
}

int AviVideo::indexOf(std::int64_t pts, int after) const {
    if (pts == AV_NOPTS_VALUE) return after + 1 < frameCount() ? after + 1 : -1;
    const auto it = std::lower_bound(frames_.begin(), frames_.end(), pts,
                                     [](const Entry& e, std::int64_t p) { return e.pts < p; });
    if (it == frames_.end() || it->pts != pts) return -1;
    return static_cast<int>(it - frames_.begin());
}

void AviVideo::seekTo(int key) {
    // Only the demuxer's own index is trusted to seek: without one, the library would seek
    // by reading forward and number the frames after it from the old count.
    if (!indexed_ || av_seek_frame(file_->context(), file_->videoStream()->index, frames_[key].pts,
                                   AVSEEK_FLAG_BACKWARD) < 0)
        file_->rewind();
    avcodec_flush_buffers(codec_);
    decoded_ = -1;
    last_ = QImage();
}

QImage AviVideo::frame(int n) {
    if (frames_.empty()) return {};
    n = std::clamp(n, 0, frameCount() - 1);
    if (n == decoded_ && !last_.isNull()) return last_;

    int key = n;
    while (key > 0 && !frames_[key].key)
        --key;
    // Going on from the frame decoded last is exact when no key frame lies between it and n.
    if (!(decoded_ >= 0 && decoded_ < n && key <= decoded_ + 1)) seekTo(key);

    // Bounded: a damaged file cannot make this read more packets than it has frames.
    for (int guard = frameCount() + 16; guard > 0; --guard) {
        if (!file_->read(packet_)) {
            decoded_ = -1; // the end of what can be read: the next frame seeks anew
            break;
        }
        const int i = indexOf(packet_->pts, decoded_);
        if (i > n) { // frame n cannot be read: show the one before it
            av_packet_unref(packet_);
            decoded_ = -1;
            break;
        }
        if (i >= 0) decode(i);
        av_packet_unref(packet_);
        if (i == n) break;
    }
    if (last_.isNull()) {
        last_ = QImage(size_, QImage::Format_RGB32);
        last_.fill(Qt::black);
    }
    return last_;
}

bool AviVideo::decode(int index) {
    decoded_ = index;
    if (packet_->size <= 0) return true; // an empty chunk: the picture stays
    if (avcodec_send_packet(codec_, packet_) < 0) return false;
    bool got = false;
    while (avcodec_receive_frame(codec_, picture_) == 0) {
        got = toImage(picture_) || got;
        av_frame_unref(picture_);
    }
    return got;
}

bool AviVideo::toImage(const AVFrame* frame) {
    const int w = frame->width, h = frame->height;
    if (w != size_.width() || h != size_.height() || frame->format < 0) return false;
    sws_ = sws_getCachedContext(sws_, w, h, static_cast<AVPixelFormat>(frame->format), w, h,
                                AV_PIX_FMT_RGB32, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!sws_) return false;
    QImage image(w, h, QImage::Format_RGB32);
    if (image.isNull()) return false;
    std::uint8_t* dst[4] = {image.bits(), nullptr, nullptr, nullptr};
    const int stride[4] = {static_cast<int>(image.bytesPerLine()), 0, 0, 0};
    if (sws_scale(sws_, frame->data, frame->linesize, 0, h, dst, stride) != h) return false;
    last_ = std::move(image);
    return true;
}

} // namespace zorv
