#pragma once
// A short-lived child process that does one job in a copy of this process and sends its
// answer back over a pipe. What a library may do wrong on a damaged file (crash, loop, read
// past its buffers, exhaust memory, tear down global state it shares with us) then costs the
// program nothing but a failed answer.
//
// The child's answer is framed: each message is a kind byte, a 32-bit length and that many
// bytes, so that a failure reported half-way through is never read as data. A long answer
// can instead be written into memory shared with the parent (see ChildLimits::inMemory):
// the child then never waits for the parent to read, and the parent takes the answer whole,
// without copying it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorv {

struct ChildLimits {
    int silenceMs = 30000;       // a child that sends nothing for this long is stuck
    int totalMs = 0;             // the whole answer within this time; 0: no bound
    std::size_t memoryBytes = 0; // memory the child may take beyond its parent's; 0: no bound
    bool inMemory = false;       // the answer in shared memory, taken by answer()
};

// The child's side: builds one message at a time and sends it whole.
class ChildSender {
public:
    // `ping`: where the child says it is still at work when its answer goes to memory.
    explicit ChildSender(int fd, int ping = -1) : fd_(fd), ping_(ping) {}

    // The message being built: appended to, then sent by send() or dropped by drop().
    void u32(std::uint32_t v);
    void text(std::string_view s); // u32 length, then the bytes
    void bytes(std::string_view s);
    void send(char kind);
    void drop() { message_.clear(); }
    // Sends what is queued; the messages sent so far reach the parent in order.
    void flush();
    // Sends what is queued and says the answer is whole: the end of the child's job (what
    // the child process does itself when the job returns; a job that ends the process on its
    // own calls it first).
    void finish();

private:
    void writeAll(int fd, const char* p, std::size_t n);
    int fd_;
    int ping_;
    std::size_t sinceBeat_ = 0;
    std::vector<char> message_;
    std::vector<char> queued_;
};

class ChildProcess {
public:
    // Starts job in a forked child, given the sender of its answer; the child ends once job
    // returns (its queued messages flushed), without running this process's exit handlers.
    ChildProcess(const std::function<void(ChildSender&)>& job, const ChildLimits& limits);
    ~ChildProcess(); // a child still running is killed and reaped
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    const std::string& startError() const { return startError_; }

    // The next message: its kind and payload, at most `limit` bytes long. False when the
    // child ended, went silent, took too long or sent more than the limit.
    bool next(char& kind, std::string& payload, std::uint32_t limit);
    bool timedOut() const { return timedOut_; }

    // With ChildLimits::inMemory: waits until the child has written its whole answer and
    // gives its messages, in memory that lives as long as the result is held; nothing when
    // the child ended first, went silent or took too long.
    struct Answer {
        Answer(const char* data, std::size_t size) : data(data), size(size) {}
        ~Answer();
        Answer(const Answer&) = delete;
        Answer& operator=(const Answer&) = delete;
        const char* data;
        std::size_t size;
    };
    std::shared_ptr<const Answer> answer();

    // Ends the child (killed first when `kill`, as when its answer was not taken whole) and
    // tells how it ended.
    struct End {
        bool exited = false; // ended by itself, with `status`
        int status = 0;
        bool signalled = false; // killed by a signal (a crash, or our kill)
    };
    End finish(bool kill);

private:
    bool take(void* to, std::size_t n);
    bool fill();
    int pid_ = -1;
    int fd_ = -1;
    int memory_ = -1; // the shared memory of an answer in memory
    ChildLimits limits_;
    long long deadline_ = 0; // steady clock, ms; 0: none
    std::string startError_;
    std::vector<char> buf_;
    std::size_t pos_ = 0, end_ = 0;
    bool timedOut_ = false;
    bool finished_ = false;
    End ended_;
};

// Reads one framed message through `take` (which fills n bytes, or says it cannot): its kind
// and payload, at most `limit` bytes long.
bool readMessage(const std::function<bool(void* to, std::size_t n)>& take, char& kind,
                 std::string& payload, std::uint32_t limit);

// Reads a whole message payload: the fields appended by ChildSender::u32 and text.
class MessageReader {
public:
    explicit MessageReader(std::string_view payload) : rest_(payload) {}
    bool u32(std::uint32_t& v);
    bool text(std::string& s, std::uint32_t limit = UINT32_MAX);
    bool atEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

} // namespace zorv
