#pragma once
// A clock that only its owner moves: today is a given day, and the timers' milliseconds
// advance only through fireNext() and advanceTo(), so that every tick of a run falls at the
// same point every time. zorv-script's `wait` moves it; tests move it by hand.
#include "platform/forms/timer.h"
#include "platform/system/clock.h"

#include <map>

namespace zorv {

class VirtualClock : public Clock, public Timers {
public:
    explicit VirtualClock(QDate today) : today_(today) {}
    ~VirtualClock() override;

    QDate today() const override { return today_; }
    void setToday(QDate d) { today_ = d; }

    std::unique_ptr<Ticket> every(int intervalMs, std::function<void()> tick) override;
    std::unique_ptr<Ticket> once(int delayMs, std::function<void()> due) override;
    std::int64_t now() const override { return now_; }
    bool manual() const override { return true; }

    // When a tick is due at or before `until`: the clock moves to the earliest one (the first
    // started among equals), that tick runs, and true is returned. Otherwise false.
    bool fireNext(std::int64_t until);
    // Moves the clock to `t` without running any tick (the ticks due meanwhile are skipped by
    // no one: call fireNext first). A time before now is ignored.
    void advanceTo(std::int64_t t);
    // Whether some timer is running.
    bool ticking() const { return !entries_.empty(); }

private:
    class Entry;
    struct Due {
        int interval; // 0: once
        std::int64_t next;
        std::function<void()> tick;
        Entry* ticket;
    };
    friend class Entry;

    QDate today_;
    std::int64_t now_ = 0;
    std::uint64_t lastId_ = 0;
    std::unique_ptr<Ticket> add(int interval, std::int64_t next, std::function<void()> tick);

    std::map<std::uint64_t, Due> entries_; // by start order
};

} // namespace zorv
