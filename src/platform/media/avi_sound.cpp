#include "platform/media/avi_sound.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <algorithm>

namespace zorv {

std::unique_ptr<AviSound> AviSound::open(const QString& path) {
    std::unique_ptr<AviSound> s(new AviSound);
    s->file_ = AviFile::open(path, AviFile::Keep::Sound);
    if (!s->file_) return nullptr;
    const AVStream* st = s->file_->soundStream();
    s->codec_ = openDecoder(st);
    if (!s->codec_) return nullptr;
    s->rate_ = st->codecpar->sample_rate;
    s->channels_ = std::min(st->codecpar->ch_layout.nb_channels, 2);
    s->packet_ = av_packet_alloc();
    s->samples_ = av_frame_alloc();
    if (!s->packet_ || !s->samples_) return nullptr;
    return s;
}

AviSound::~AviSound() {
    swr_free(&swr_);
    av_frame_free(&samples_);
    av_packet_free(&packet_);
    avcodec_free_context(&codec_);
}

void AviSound::seek(std::int64_t ms) {
    ms = std::max<std::int64_t>(ms, 0);
    target_ = av_rescale(ms, rate_, 1000);
    ended_ = false;
    const AVStream* st = file_->soundStream();
    const bool sought =
        ms > 0 && st &&
        av_seek_frame(file_->context(), st->index, av_rescale_q(ms, {1, 1000}, st->time_base),
                      AVSEEK_FLAG_BACKWARD) >= 0;
    if (!sought) file_->rewind();
    avcodec_flush_buffers(codec_);
    skip_ = sought ? -1 : target_;
}

QByteArray AviSound::read() {
    while (!ended_) {
        if (!file_->read(packet_)) {
            ended_ = true;
            break;
        }
        const AVStream* st = file_->soundStream();
        if (skip_ < 0) // first packet after a seek: its time says how much lies before target
            skip_ = packet_->pts == AV_NOPTS_VALUE || !st
                        ? 0
                        : std::max<std::int64_t>(
                              0, target_ - av_rescale_q(packet_->pts, st->time_base, {1, rate_}));
        QByteArray out;
        if (avcodec_send_packet(codec_, packet_) >= 0) {
            while (avcodec_receive_frame(codec_, samples_) == 0) {
                out += convert(samples_);
                av_frame_unref(samples_);
            }
        }
        av_packet_unref(packet_);
        const qsizetype frameBytes = 2 * channels_;
        const qsizetype drop = std::min<qsizetype>(out.size() / frameBytes, skip_);
        skip_ -= drop;
        out.remove(0, drop * frameBytes);
        if (!out.isEmpty()) return out;
    }
    return {};
}

QByteArray AviSound::convert(const AVFrame* frame) {
    if (frame->sample_rate != rate_ || frame->nb_samples <= 0) return {};
    // The resampler is made for the first frame's layout; a frame laid out otherwise (a
    // damaged file) would be read wrongly by it, and is dropped.
    if (swr_ && (frame->format != inFormat_ || frame->ch_layout.nb_channels != inChannels_))
        return {};
    if (!swr_) {
        inFormat_ = frame->format;
        inChannels_ = frame->ch_layout.nb_channels;
        AVChannelLayout in{};
        if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&in, frame->ch_layout.nb_channels);
        else if (av_channel_layout_copy(&in, &frame->ch_layout) < 0)
            return {};
        AVChannelLayout out{};
        av_channel_layout_default(&out, channels_);
        const int ok =
            swr_alloc_set_opts2(&swr_, &out, AV_SAMPLE_FMT_S16, rate_, &in,
                                static_cast<AVSampleFormat>(frame->format), rate_, 0, nullptr);
        av_channel_layout_uninit(&in);
        av_channel_layout_uninit(&out);
        if (ok < 0 || swr_init(swr_) < 0) {
            swr_free(&swr_);
            ended_ = true; // a sound the resampler cannot take is not played
            return {};
        }
    }
    const int room = swr_get_out_samples(swr_, frame->nb_samples);
    if (room <= 0) return {};
    QByteArray out(static_cast<qsizetype>(room) * 2 * channels_, Qt::Uninitialized);
    auto* dst = reinterpret_cast<std::uint8_t*>(out.data());
    const int n =
        swr_convert(swr_, &dst, room, const_cast<const std::uint8_t**>(frame->extended_data),
                    frame->nb_samples);
    if (n <= 0) return {};
    out.resize(static_cast<qsizetype>(n) * 2 * channels_);
    return out;
}

} // namespace zorv
