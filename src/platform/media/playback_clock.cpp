#include "platform/media/playback_clock.h"

#include <algorithm>

namespace zorv {

WallClock::WallClock() {
    elapsed_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        auto due = std::move(due_);
        due_ = {};
        if (due) due();
    });
}

void WallClock::callAt(std::int64_t when, std::function<void()> due) {
    due_ = std::move(due);
    const std::int64_t wait = std::clamp<std::int64_t>(when - now(), 0, 24 * 3600 * 1000);
    timer_.start(static_cast<int>(wait));
}

void WallClock::cancel() {
    timer_.stop();
    due_ = {};
}

} // namespace zorv
