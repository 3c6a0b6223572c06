#include "platform/data/jet_file.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zorv::data {

namespace {

using Error = DataControl::Error;

JetFile fail(Error e, std::string text) {
    JetFile f;
    f.error = e;
    f.text = std::move(text);
    return f;
}

// The header hides its settings under RC4 with a fixed key.
void unmask(std::uint8_t* data, std::size_t length) {
    static const std::uint8_t key[4] = {0xC7, 0xDA, 0x39, 0x6B};
    std::uint8_t s[256];
    for (int i = 0; i < 256; ++i)
        s[i] = static_cast<std::uint8_t>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[i] + key[i % 4]) & 0xFF;
        std::swap(s[i], s[j]);
    }
    for (std::size_t n = 0, i = 0, j = 0; n < length; ++n) {
        i = (i + 1) & 0xFF;
        j = (j + s[i]) & 0xFF;
        std::swap(s[i], s[j]);
        data[n] ^= s[(s[i] + s[j]) & 0xFF];
    }
}

} // namespace

JetFile checkJetFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return fail(Error::MissingFile, path + ": no such file");
        return fail(Error::Unreadable, path + ": " + std::strerror(errno));
    }
    if (!S_ISREG(st.st_mode)) return fail(Error::MissingFile, path + ": not a file");
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(Error::Unreadable, path + ": " + std::strerror(errno));
    std::uint8_t head[0x18 + 128] = {};
    ssize_t got = 0;
    while (got < static_cast<ssize_t>(sizeof head)) {
        const ssize_t n = ::read(fd, head + got, sizeof head - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int e = errno;
            ::close(fd);
            return fail(Error::Unreadable, path + ": " + std::strerror(e));
        }
        if (n == 0) break;
        got += n;
    }
    ::close(fd);

    const bool jet = got >= 0x15 && head[0] == 0 &&
                     (std::memcmp(head + 4, "Standard Jet DB", 16) == 0 ||
                      std::memcmp(head + 4, "Standard ACE DB", 16) == 0);
    if (!jet) return fail(Error::NotJet, path + ": not a Jet database");

    JetFile f;
    f.jet3 = head[0x14] == 0;
    f.pageSize = f.jet3 ? 2048 : 4096;
    const long long size = st.st_size;
    if (size % f.pageSize != 0 || size < 3LL * f.pageSize)
        return fail(Error::Damaged,
                    path + ": truncated (" + std::to_string(size) + " bytes, not whole pages)");
    f.pages = size / f.pageSize;
    if (f.jet3) {
        unmask(head + 0x18, 126);
        const int cp = head[0x3C] | (head[0x3D] << 8);
        if (cp != 0) f.codePage = cp;
    }
    return f;
}

} // namespace zorv::data
