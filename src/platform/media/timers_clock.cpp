#include "platform/media/timers_clock.h"

#include <algorithm>

namespace zorv {

void TimersClock::callAt(std::int64_t when, std::function<void()> due) {
    const auto wait = static_cast<int>(std::clamp<std::int64_t>(when - now(), 0, 24 * 3600 * 1000));
    ticket_ = timers_.once(wait, std::move(due));
}

} // namespace zorv
