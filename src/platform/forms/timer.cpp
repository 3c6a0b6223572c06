#include "timer.h"

#include <QElapsedTimer>
#include <QTimer>

namespace zorv {

namespace {

// A ticket dropped from its own tick lets its timer go through the event loop, since the
// timer is still delivering that tick.
class LoopTicket : public Timers::Ticket {
public:
    LoopTicket(int intervalMs, std::function<void()> tick, bool single = false)
        : timer_(new QTimer), tick_(std::move(tick)) {
        timer_->setTimerType(Qt::PreciseTimer);
        timer_->setSingleShot(single);
        timer_->setInterval(intervalMs);
        QObject::connect(timer_, &QTimer::timeout, [this] {
            bool dropped = false;
            dropped_ = &dropped;
            const std::function<void()> keep = tick_;
            keep();
            if (!dropped) dropped_ = nullptr;
        });
        timer_->start();
    }
    ~LoopTicket() override {
        timer_->stop();
        QObject::disconnect(timer_, nullptr, nullptr, nullptr);
        if (dropped_) {
            *dropped_ = true;
            timer_->deleteLater();
        } else {
            delete timer_;
        }
    }

private:
    QTimer* timer_;
    std::function<void()> tick_;
    bool* dropped_ = nullptr; // set while a tick runs
};

class NoTicks : public Timers::Ticket {};

std::int64_t monotonicMs() {
    QElapsedTimer t;
    t.start();
    return t.msecsSinceReference();
}

} // namespace

LoopTimers::LoopTimers() : start_(monotonicMs()) {}

std::unique_ptr<Timers::Ticket> LoopTimers::every(int intervalMs, std::function<void()> tick) {
    if (intervalMs <= 0) return std::make_unique<NoTicks>();
    return std::make_unique<LoopTicket>(intervalMs, std::move(tick));
}

std::unique_ptr<Timers::Ticket> LoopTimers::once(int delayMs, std::function<void()> due) {
    return std::make_unique<LoopTicket>(delayMs < 0 ? 0 : delayMs, std::move(due), true);
}

std::int64_t LoopTimers::now() const {
    return monotonicMs() - start_;
}

Timer::Timer(Timers& timers, QObject* parent) : QObject(parent), timers_(timers) {}

Timer::~Timer() = default;

void Timer::setInterval(int ms) {
    interval_ = ms < 0 ? 0 : ms;
    restart();
}

void Timer::setEnabled(bool on) {
    enabled_ = on;
    restart();
}

void Timer::restart() {
    ticket_.reset();
    if (enabled_ && interval_ > 0) ticket_ = timers_.every(interval_, [this] { emit timer(); });
}

} // namespace zorv
