#include "platform/data/table_read.h"

#include "platform/data/jet_file.h"
#include "platform/data/mdb_child.h"
#include "platform/data/wire.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zorv::data {

namespace {

using Error = DataControl::Error;

// A child that sends nothing for this long is taken to be stuck in a damaged file.
constexpr int kSilenceMs = 30000;

class Stream {
public:
    explicit Stream(int fd) : fd_(fd), buf_(1 << 18) {}

    // False when the child ended, went silent or the pipe failed before n bytes came.
    bool take(void* to, std::size_t n) {
        auto* p = static_cast<char*>(to);
        while (n > 0) {
            if (pos_ == end_ && !fill()) return false;
            const std::size_t k = std::min(n, end_ - pos_);
            std::memcpy(p, buf_.data() + pos_, k);
            pos_ += k;
            p += k;
            n -= k;
        }
        return true;
    }
    bool u32(std::uint32_t& v) { return take(&v, 4); }
    bool text(std::string& s, std::uint32_t limit = UINT32_MAX) {
        std::uint32_t n;
        if (!u32(n) || n > limit) return false;
        s.resize(n);
        return take(s.data(), n);
    }
    bool timedOut() const { return timedOut_; }

private:
    bool fill() {
        pollfd p{fd_, POLLIN, 0};
        for (;;) {
            const int r = ::poll(&p, 1, kSilenceMs);
            if (r < 0 && errno == EINTR) continue;
            if (r == 0) timedOut_ = true;
            if (r <= 0) return false;
            const ssize_t n = ::read(fd_, buf_.data(), buf_.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            pos_ = 0;
            end_ = static_cast<std::size_t>(n);
            return true;
        }
    }
    int fd_;
    std::vector<char> buf_;
    std::size_t pos_ = 0, end_ = 0;
    bool timedOut_ = false;
};

TableRead failed(Error e, std::string text) {
    TableRead r;
    r.error = e;
    r.text = std::move(text);
    return r;
}

// Reads the child's stream into r; false when it breaks off.
bool receive(Stream& in, TableRead& r) {
    char mark = 0;
    if (!in.take(&mark, 1)) return false;
    if (mark == wire::kError) {
        std::uint32_t e;
        if (!in.u32(e) || !in.text(r.text, wire::kMaxShortText)) return false;
        r.error = e >= static_cast<std::uint32_t>(Error::MissingFile) &&
                          e <= static_cast<std::uint32_t>(Error::Unreadable)
                      ? static_cast<Error>(e)
                      : Error::Damaged;
        return true;
    }
    std::uint32_t cols;
    if (mark != wire::kColumns || !in.u32(cols) || cols == 0 || cols > 4096) return false;
    r.columns.resize(cols);
    for (auto& c : r.columns)
        if (!in.text(c, wire::kMaxShortText)) return false;
    for (;;) {
        if (!in.take(&mark, 1)) return false;
        if (mark == wire::kEnd) return true;
        if (mark != wire::kRecord) return false;
        auto& rec = r.records.emplace_back(cols);
        for (auto& f : rec)
            if (!in.text(f)) return false;
    }
}

} // namespace

TableRead readTable(const std::string& path, const std::string& table) {
    const JetFile file = checkJetFile(path);
    if (file.error != Error::None) return failed(file.error, file.text);

    int p[2];
    if (::pipe2(p, O_CLOEXEC) != 0)
        return failed(Error::Unreadable, path + ": " + std::strerror(errno));
    const pid_t child = ::fork();
    if (child < 0) {
        const int e = errno;
        ::close(p[0]);
        ::close(p[1]);
        return failed(Error::Unreadable, path + ": cannot start the reader: " + std::strerror(e));
    }
    if (child == 0) {
        ::close(p[0]);
        readTableInChild(path, table, file, p[1]);
    }
    ::close(p[1]);
    ::fcntl(p[0], F_SETPIPE_SZ, 1 << 20); // fewer round trips; the default size works too

    TableRead r;
    Stream in(p[0]);
    const bool whole = receive(in, r);
    if (!whole) ::kill(child, SIGKILL); // stuck, or sending what it should not
    ::close(p[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }

    if (!whole) {
        const std::string why = in.timedOut()         ? "reading it stopped responding"
                                : WIFSIGNALED(status) ? "reading it failed"
                                                      : "reading it broke off";
        return failed(Error::Damaged, path + ": damaged (" + why + ")");
    }
    if (r.error != Error::None) return failed(r.error, path + ": " + r.text);
    return r;
}

} // namespace zorv::data
