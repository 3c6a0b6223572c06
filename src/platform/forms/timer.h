#pragma once
// Timers. Ticks come from a clock behind the `Timers` interface: the event loop's real timers
// in the program, a clock that only the script advances in zorv-script, so that a tick
// handler runs at the same point of a run every time. The `Timer` control is the platform's timer
// (Interval, Enabled, the Timer event); the video's frame clock asks `Timers` directly.
#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>

namespace zorv {

class Timers {
public:
    // Ticks stop when the ticket is dropped.
    class Ticket {
    public:
        virtual ~Ticket() = default;
    };

    virtual ~Timers() = default;
    // Runs `tick` from the event loop every `intervalMs` milliseconds, the first time one
    // interval from now. An interval of 0 or below gives no ticks.
    virtual std::unique_ptr<Ticket> every(int intervalMs, std::function<void()> tick) = 0;
    // Runs `due` once, `delayMs` milliseconds from now (at once on the next turn for 0 or
    // below), unless the ticket is dropped first.
    virtual std::unique_ptr<Ticket> once(int delayMs, std::function<void()> due) = 0;
    // Milliseconds on the clock the ticks count, from an arbitrary start.
    virtual std::int64_t now() const = 0;
    // True when time moves only on command (a script's clock), not by itself.
    virtual bool manual() const { return false; }
};

// The event loop's timers and a monotonic clock.
class LoopTimers : public Timers {
public:
    LoopTimers();
    std::unique_ptr<Ticket> every(int intervalMs, std::function<void()> tick) override;
    std::unique_ptr<Ticket> once(int delayMs, std::function<void()> due) override;
    std::int64_t now() const override;

private:
    std::int64_t start_;
};

// The timer control: while it is enabled and its interval is above 0, its Timer event fires
// every interval. Changing either starts the count again.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(Timers& timers, QObject* parent = nullptr);
    ~Timer() override;

    int interval() const { return interval_; } // milliseconds
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

signals:
    void timer();

private:
    void restart();

    Timers& timers_;
    int interval_ = 0;
    bool enabled_ = true;
    std::unique_ptr<Timers::Ticket> ticket_;
};

} // namespace zorv
