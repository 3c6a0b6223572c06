// The video opener: each input is a file's bytes, opened as a page's video is (an AVI through
// the AVI demuxer alone), its frames decoded forward, then back across its key frames, and its
// sound read from the start and from a time. The bytes are a file in memory, reached by path
// as a course's video is.
#include "platform/media/avi_sound.h"
#include "platform/media/avi_video.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const int fd = ::memfd_create("fuzz.avi", MFD_CLOEXEC);
    if (fd < 0 || ::ftruncate(fd, 0) != 0) return 0;
    if (size && ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) return 0;
    const QString path = QStringLiteral("/proc/self/fd/%1").arg(fd);

    if (auto video = zorv::AviVideo::open(path)) {
        // A picture budget per input, so that large frames stay quick.
        const std::int64_t area = std::int64_t{video->size().width()} * video->size().height();
        const int n = static_cast<int>(std::min<std::int64_t>(
            video->frameCount(), std::max<std::int64_t>(2, (16 << 20) / area)));
        for (int i = 0; i < n; ++i)
            video->frame(i);
        for (int i = n - 1; i >= 0; i -= 3)
            video->frame(i);
    }
    if (auto sound = zorv::AviSound::open(path)) {
        for (int k = 0; k < 64 && !sound->read().isEmpty(); ++k) {
        }
        sound->seek(200);
        sound->read();
    }
    return 0;
}
