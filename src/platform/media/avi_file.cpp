#include "platform/media/avi_file.h"

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace zorv {

namespace {

// The picture and sound codings of the course discs' time; a file in any other is not
// opened, so the decoders reached from a course file stay these few.
bool videoCodecKnown(AVCodecID id) {
    switch (id) {
    case AV_CODEC_ID_CINEPAK:
    case AV_CODEC_ID_MSVIDEO1:
    case AV_CODEC_ID_MSRLE:
    case AV_CODEC_ID_INDEO3:
    case AV_CODEC_ID_INDEO4:
    case AV_CODEC_ID_INDEO5:
    case AV_CODEC_ID_RAWVIDEO:
        return true;
    default:
        return false;
    }
}

bool soundCodecKnown(AVCodecID id) {
    switch (id) {
    case AV_CODEC_ID_PCM_U8:
    case AV_CODEC_ID_PCM_S16LE:
    case AV_CODEC_ID_ADPCM_IMA_WAV:
    case AV_CODEC_ID_ADPCM_MS:
        return true;
    default:
        return false;
    }
}

// Nested opens (playlists, references to other files) are refused outright.
int refuseOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
    return AVERROR(EPERM);
}

} // namespace

void quietMediaLibraries() {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

AVCodecContext* openDecoder(const AVStream* stream) {
    const AVCodec* decoder = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!decoder) return nullptr;
    AVCodecContext* codec = avcodec_alloc_context3(decoder);
    if (!codec) return nullptr;
    codec->thread_count = 1;
    codec->max_pixels = static_cast<std::int64_t>(AviFile::kMaxSide) * AviFile::kMaxSide;
    if (avcodec_parameters_to_context(codec, stream->codecpar) < 0) {
        avcodec_free_context(&codec);
        return nullptr;
    }
    codec->pkt_timebase = stream->time_base;
    if (avcodec_open2(codec, decoder, nullptr) < 0) avcodec_free_context(&codec);
    return codec;
}

std::unique_ptr<AviFile> AviFile::open(const QString& path, Keep keep) {
    quietMediaLibraries();
    std::unique_ptr<AviFile> f(new AviFile);
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty()) return nullptr;
    // Non-blocking so that a pipe or a device under an .avi name cannot hold the window.
    f->fd_ = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (f->fd_ < 0) return nullptr;
    struct stat st {};
    if (::fstat(f->fd_, &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    f->size_ = st.st_size;

    f->keep_ = keep;
    if (!f->start()) return nullptr;
    return f;
}

bool AviFile::start() {
    pos_ = 0;
    video_ = sound_ = kept_ = -1;
    constexpr int kBuffer = 32 * 1024;
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kBuffer));
    if (!buffer) return false;
    io_ = avio_alloc_context(buffer, kBuffer, 0, this, &AviFile::readBytes, nullptr,
                             &AviFile::seekBytes);
    if (!io_) {
        av_free(buffer);
        return false;
    }
    ctx_ = avformat_alloc_context();
    if (!ctx_) return false;
    ctx_->pb = io_;
    ctx_->flags |= AVFMT_FLAG_CUSTOM_IO;
    ctx_->io_open = refuseOpen;
    ctx_->format_whitelist = av_strdup("avi");
    ctx_->protocol_whitelist = av_strdup("file");
    ctx_->max_streams = 8;
    if (avformat_open_input(&ctx_, nullptr, av_find_input_format("avi"), nullptr) < 0) {
        ctx_ = nullptr; // freed by the library on failure
        return false;
    }

    for (unsigned i = 0; i < ctx_->nb_streams; ++i) {
        const AVCodecParameters* par = ctx_->streams[i]->codecpar;
        if (par->codec_type == AVMEDIA_TYPE_VIDEO && video_ < 0) {
            if (videoCodecKnown(par->codec_id) && par->width > 0 && par->height > 0 &&
                par->width <= kMaxSide && par->height <= kMaxSide)
                video_ = static_cast<int>(i);
            else
                return false; // the picture cannot be shown: nothing is opened
        } else if (par->codec_type == AVMEDIA_TYPE_AUDIO && sound_ < 0 &&
                   soundCodecKnown(par->codec_id) && par->sample_rate >= 1000 &&
                   par->sample_rate <= 192000 && par->ch_layout.nb_channels >= 1 &&
                   par->ch_layout.nb_channels <= 8) {
            sound_ = static_cast<int>(i);
        }
    }
    if (video_ < 0) return false;
    kept_ = keep_ == Keep::Video ? video_ : sound_;
    if (kept_ < 0) return false;
    for (unsigned i = 0; i < ctx_->nb_streams; ++i)
        ctx_->streams[i]->discard =
            static_cast<int>(i) == kept_ ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    return true;
}

void AviFile::finish() {
    if (ctx_) avformat_close_input(&ctx_);
    if (io_) {
        av_freep(&io_->buffer);
        avio_context_free(&io_);
    }
}

bool AviFile::rewind() {
    finish();
    return start();
}

AviFile::~AviFile() {
    finish();
    if (fd_ >= 0) ::close(fd_);
}

AVStream* AviFile::videoStream() const {
    return ctx_->streams[video_];
}

AVStream* AviFile::soundStream() const {
    return sound_ < 0 ? nullptr : ctx_->streams[sound_];
}

bool AviFile::read(AVPacket* packet) {
    if (!ctx_) return false; // a rewind that failed
    for (;;) {
        if (av_read_frame(ctx_, packet) < 0) return false;
        // A chunk cut short by the end of the file is not there; one larger than any
        // picture or second of sound the file can hold is damage.
        const int most = keep_ == Keep::Video ? 64 << 20 : 4 << 20;
        if (packet->stream_index == kept_ && packet->size <= most &&
            !(packet->flags & AV_PKT_FLAG_CORRUPT))
            return true;
        av_packet_unref(packet);
    }
}

int AviFile::readBytes(void* opaque, std::uint8_t* buffer, int size) {
    auto* f = static_cast<AviFile*>(opaque);
    for (;;) {
        const ssize_t n = ::pread(f->fd_, buffer, static_cast<size_t>(size), f->pos_);
        if (n > 0) {
            f->pos_ += n;
            return static_cast<int>(n);
        }
        if (n == 0) return AVERROR_EOF;
        if (errno != EINTR) return AVERROR(errno);
    }
}

std::int64_t AviFile::seekBytes(void* opaque, std::int64_t offset, int whence) {
    auto* f = static_cast<AviFile*>(opaque);
    std::int64_t to = 0;
    switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE:
        return f->size_;
    case SEEK_SET:
        to = offset;
        break;
    case SEEK_CUR:
        to = f->pos_ + offset;
        break;
    case SEEK_END:
        to = f->size_ + offset;
        break;
    default:
        return AVERROR(EINVAL);
    }
    if (to < 0) return AVERROR(EINVAL);
    f->pos_ = to;
    return to;
}

} // namespace zorv
