#include "platform/system/child_process.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Present when a sanitizer runs the program.
extern "C" __attribute__((weak)) void __sanitizer_set_death_callback(void (*callback)());

namespace zorv {

namespace {

constexpr std::size_t kChunk = 1 << 16;
constexpr std::size_t kBeat = 1 << 20;
constexpr char kBeatMark = 'P', kWholeMark = 'D';
// An answer in memory is read through 32-bit offsets.
constexpr rlim_t kMaxAnswer = 0xFFFFFFFFu;

long long nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The data segment the child may grow by: counted from what it holds when it starts, since a
// copy of a large parent (or of a sanitizer's reservations) is already far above any fixed
// figure.
void boundMemory(std::size_t extra) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return;
    unsigned long long dataKb = 0;
    char line[256];
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmData: %llu kB", &dataKb) == 1) break;
    std::fclose(f);
    if (dataKb == 0) return;
    const rlim_t limit = static_cast<rlim_t>(dataKb) * 1024 + extra;
    rlimit r{limit, limit};
    ::setrlimit(RLIMIT_DATA, &r);
}

} // namespace

void ChildSender::u32(std::uint32_t v) {
    char b[4];
    std::memcpy(b, &v, 4);
    message_.insert(message_.end(), b, b + 4);
}

void ChildSender::text(std::string_view s) {
    u32(static_cast<std::uint32_t>(s.size()));
    bytes(s);
}

void ChildSender::bytes(std::string_view s) {
    message_.insert(message_.end(), s.begin(), s.end());
}

void ChildSender::send(char kind) {
    queued_.push_back(kind);
    char b[4];
    const auto n = static_cast<std::uint32_t>(message_.size());
    std::memcpy(b, &n, 4);
    queued_.insert(queued_.end(), b, b + 4);
    if (message_.size() >= kChunk) {
        flush();
        writeAll(fd_, message_.data(), message_.size());
        sinceBeat_ += message_.size();
    } else {
        queued_.insert(queued_.end(), message_.begin(), message_.end());
    }
    message_.clear();
    if (queued_.size() >= kChunk) flush();
}

void ChildSender::flush() {
    sinceBeat_ += queued_.size();
    writeAll(fd_, queued_.data(), queued_.size());
    queued_.clear();
    // An answer in memory says nothing to the parent until it is whole: a beat now and then
    // tells that the child is at work.
    if (ping_ >= 0 && sinceBeat_ >= kBeat) {
        writeAll(ping_, &kBeatMark, 1);
        sinceBeat_ = 0;
    }
}

void ChildSender::finish() {
    flush();
    if (ping_ >= 0) writeAll(ping_, &kWholeMark, 1);
}

void ChildSender::writeAll(int fd, const char* p, std::size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) ::_exit(3); // the parent is gone, or the answer too long
        p += w;
        n -= static_cast<std::size_t>(w);
    }
}

ChildProcess::ChildProcess(const std::function<void(ChildSender&)>& job, const ChildLimits& limits)
    : limits_(limits) {
    int p[2];
    if (::pipe2(p, O_CLOEXEC) != 0) {
        startError_ = std::strerror(errno);
        return;
    }
    if (limits.inMemory) {
        memory_ = ::memfd_create("answer", MFD_CLOEXEC);
        if (memory_ < 0) {
            startError_ = std::strerror(errno);
            ::close(p[0]);
            ::close(p[1]);
            return;
        }
    }
    const pid_t child = ::fork();
    if (child < 0) {
        startError_ = std::strerror(errno);
        ::close(p[0]);
        ::close(p[1]);
        if (memory_ >= 0) ::close(memory_);
        memory_ = -1;
        return;
    }
    if (child == 0) {
        ::close(p[0]);
        // A crash here is the parent's to see as a failed answer: none of the parent's crash
        // handlers (a sanitizer's or a fuzzer's report included) runs in the child.
        for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGALRM})
            std::signal(sig, SIG_DFL);
        if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(nullptr);
        // Libraries report trouble on the standard streams: none of it must reach the user.
        const int null = ::open("/dev/null", O_RDWR);
        if (null >= 0) {
            ::dup2(null, 1);
            ::dup2(null, 2);
        }
        if (limits.memoryBytes) boundMemory(limits.memoryBytes);
        if (memory_ >= 0) {
            // An answer too long for the parent's offsets fails its write.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit r{kMaxAnswer, kMaxAnswer};
            ::setrlimit(RLIMIT_FSIZE, &r);
        }
        // Nothing may leave the job: the child must never run on in the parent's code.
        try {
            ChildSender out(memory_ >= 0 ? memory_ : p[1], memory_ >= 0 ? p[1] : -1);
            job(out);
            out.finish();
        } catch (...) {
            ::_exit(4);
        }
        ::_exit(0);
    }
    ::close(p[1]);
    ::fcntl(p[0], F_SETPIPE_SZ, 1 << 20); // fewer round trips; the default size works too
    pid_ = child;
    fd_ = p[0];
    buf_.resize(1 << 18);
    if (limits_.totalMs > 0) deadline_ = nowMs() + limits_.totalMs;
}

ChildProcess::~ChildProcess() {
    if (started() && !finished_) finish(true);
}

bool ChildProcess::fill() {
    pollfd p{fd_, POLLIN, 0};
    for (;;) {
        int wait = limits_.silenceMs > 0 ? limits_.silenceMs : -1;
        if (deadline_) {
            const long long left = deadline_ - nowMs();
            if (left <= 0) {
                timedOut_ = true;
                return false;
            }
            wait = wait < 0 ? static_cast<int>(left)
                            : static_cast<int>(std::min<long long>(wait, left));
        }
        const int r = ::poll(&p, 1, wait);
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

bool ChildProcess::take(void* to, std::size_t n) {
    if (!started()) return false;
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

bool readMessage(const std::function<bool(void*, std::size_t)>& take, char& kind,
                 std::string& payload, std::uint32_t limit) {
    std::uint32_t n = 0;
    if (!take(&kind, 1) || !take(&n, 4) || n > limit) return false;
    // Grown as the bytes come: a length the sender does not follow with its bytes costs
    // nothing.
    payload.clear();
    while (n > 0) {
        const std::size_t k = std::min<std::size_t>(n, kChunk * 16);
        const std::size_t at = payload.size();
        payload.resize(at + k);
        if (!take(payload.data() + at, k)) return false;
        n -= static_cast<std::uint32_t>(k);
    }
    return true;
}

bool ChildProcess::next(char& kind, std::string& payload, std::uint32_t limit) {
    return readMessage([this](void* to, std::size_t n) { return take(to, n); }, kind, payload,
                       limit);
}

ChildProcess::Answer::~Answer() {
    if (size > 0) ::munmap(const_cast<char*>(data), size);
}

std::shared_ptr<const ChildProcess::Answer> ChildProcess::answer() {
    if (memory_ < 0) return nullptr;
    char mark = 0;
    do {
        if (!take(&mark, 1)) return nullptr;
    } while (mark == kBeatMark);
    if (mark != kWholeMark) return nullptr;
    struct stat st {};
    if (::fstat(memory_, &st) != 0) return nullptr;
    const auto size = static_cast<std::size_t>(st.st_size);
    void* at = size > 0 ? ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, memory_, 0) : nullptr;
    if (at == MAP_FAILED) return nullptr;
    ::close(memory_); // the mapping keeps the memory
    memory_ = -1;
    return std::make_shared<const Answer>(static_cast<const char*>(at), size);
}

ChildProcess::End ChildProcess::finish(bool kill) {
    if (!started() || finished_) return ended_;
    finished_ = true;
    if (memory_ >= 0) ::close(memory_);
    memory_ = -1;
    if (kill) ::kill(pid_, SIGKILL);
    ::close(fd_);
    fd_ = -1;
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    ended_.exited = WIFEXITED(status);
    ended_.status = ended_.exited ? WEXITSTATUS(status) : 0;
    ended_.signalled = WIFSIGNALED(status);
    return ended_;
}

bool MessageReader::u32(std::uint32_t& v) {
    if (rest_.size() < 4) return false;
    std::memcpy(&v, rest_.data(), 4);
    rest_.remove_prefix(4);
    return true;
}

bool MessageReader::text(std::string& s, std::uint32_t limit) {
    std::uint32_t n = 0;
    if (!u32(n) || n > limit || n > rest_.size()) return false;
    s.assign(rest_.data(), n);
    rest_.remove_prefix(n);
    return true;
}

} // namespace zorv
