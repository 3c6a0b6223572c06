#pragma once
// An AVI file opened through FFmpeg's AVI demuxer alone, never by probing. The file is read
// through our own reader on a descriptor opened here, and the library may open nothing else:
// no protocol, no second file, whatever the file's bytes say (a playlist named .avi is
// simply not an AVI).
#include <QString>

#include <cstdint>
#include <memory>

struct AVCodecContext;
struct AVFormatContext;
struct AVIOContext;
struct AVPacket;
struct AVStream;

namespace zorv {

class AviFile {
public:
    // Largest picture side accepted, in pixels.
    static constexpr int kMaxSide = 4096;

    enum class Keep { Video, Sound }; // the stream whose packets are read; the others skipped

    // Opens `path`; null when it is missing, not a regular file or not a readable AVI with a
    // video stream of a decodable size (and, for Keep::Sound, a sound stream).
    static std::unique_ptr<AviFile> open(const QString& path, Keep keep);
    ~AviFile();
    AviFile(const AviFile&) = delete;
    AviFile& operator=(const AviFile&) = delete;

    AVFormatContext* context() const { return ctx_; }
    AVStream* videoStream() const;
    AVStream* soundStream() const; // null when the file has none
    std::int64_t fileSize() const { return size_; }

    // Next packet of the kept stream; false at the end of the readable part.
    bool read(AVPacket* packet);
    // Starts reading again from the beginning, as freshly opened (the streams are made anew).
    bool rewind();

private:
    AviFile() = default;
    bool start();
    void finish();
    static int readBytes(void* opaque, std::uint8_t* buffer, int size);
    static std::int64_t seekBytes(void* opaque, std::int64_t offset, int whence);

    int fd_ = -1;
    std::int64_t size_ = 0;
    std::int64_t pos_ = 0;
    AVIOContext* io_ = nullptr;
    AVFormatContext* ctx_ = nullptr;
    int video_ = -1;
    int sound_ = -1;
    Keep keep_ = Keep::Video;
    int kept_ = -1;
};

// A decoder for `stream`, decoding on the caller's thread alone; null when the library has
// none for its coding or cannot open it. Freed with avcodec_free_context.
AVCodecContext* openDecoder(const AVStream* stream);

// Quiets the libraries' own messages (a damaged file is ours to report, not theirs).
void quietMediaLibraries();

} // namespace zorv
