#include "virtual_clock.h"

#include <algorithm>

namespace zorv {

class VirtualClock::Entry : public Timers::Ticket {
public:
    Entry(VirtualClock* clock, std::uint64_t id) : clock_(clock), id_(id) {}
    ~Entry() override {
        if (clock_) clock_->entries_.erase(id_);
    }
    VirtualClock* clock_;
    std::uint64_t id_;
};

namespace {

class NoTicks : public Timers::Ticket {};

} // namespace

VirtualClock::~VirtualClock() {
    for (auto& [id, due] : entries_)
        due.ticket->clock_ = nullptr;
}

std::unique_ptr<Timers::Ticket> VirtualClock::add(int interval, std::int64_t next,
                                                  std::function<void()> tick) {
    const std::uint64_t id = ++lastId_;
    auto ticket = std::make_unique<Entry>(this, id);
    entries_.emplace(id, Due{interval, next, std::move(tick), ticket.get()});
    return ticket;
}

std::unique_ptr<Timers::Ticket> VirtualClock::every(int intervalMs, std::function<void()> tick) {
    if (intervalMs <= 0) return std::make_unique<NoTicks>();
    return add(intervalMs, now_ + intervalMs, std::move(tick));
}

std::unique_ptr<Timers::Ticket> VirtualClock::once(int delayMs, std::function<void()> due) {
    return add(0, now_ + (delayMs < 0 ? 0 : delayMs), std::move(due));
}

bool VirtualClock::fireNext(std::int64_t until) {
    auto best = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->second.next <= until &&
            (best == entries_.end() || it->second.next < best->second.next))
            best = it;
    if (best == entries_.end()) return false;
    now_ = std::max(now_, best->second.next);
    // The tick may stop its own timer or start others: run a copy.
    const std::function<void()> tick = best->second.tick;
    if (best->second.interval == 0) {
        best->second.ticket->clock_ = nullptr; // fired: its ticket no longer holds anything
        entries_.erase(best);
    } else {
        best->second.next += best->second.interval;
    }
    tick();
    return true;
}

void VirtualClock::advanceTo(std::int64_t t) {
    if (t > now_) now_ = t;
}

} // namespace zorv
