#pragma once
// The video's playing clock on the windows' timers (platform/forms/timer.h): the program's
// real time, or the script's clock, which moves only when told to (the clock is then stepped).
#include "platform/forms/timer.h"
#include "platform/media/playback_clock.h"

#include <memory>

namespace zorv {

class TimersClock : public PlaybackClock {
public:
    explicit TimersClock(Timers& timers) : timers_(timers) {}
    std::int64_t now() const override { return timers_.now(); }
    void callAt(std::int64_t when, std::function<void()> due) override;
    void cancel() override { ticket_.reset(); }
    bool stepped() const override { return timers_.manual(); }

private:
    Timers& timers_;
    std::unique_ptr<Timers::Ticket> ticket_;
};

} // namespace zorv
