#pragma once
// Where the video's playing time comes from. The program runs it on the real time of its
// timers; a test or a script runs it on a clock of its own that moves only when told to, and
// then every frame a command or a tick shows is decoded and drawn before the call returns.
// The windows' clock is TimersClock (timers_clock.h).

#include <cstdint>
#include <functional>

namespace zorv {

class PlaybackClock {
public:
    virtual ~PlaybackClock() = default;
    // Milliseconds, never going back.
    virtual std::int64_t now() const = 0;
    // Runs `due` once when the clock reaches `when`; replaces the call set before.
    virtual void callAt(std::int64_t when, std::function<void()> due) = 0;
    virtual void cancel() = 0;
    // True when time moves only on command (see above).
    virtual bool stepped() const = 0;
};

} // namespace zorv
