#include "platform/media/media_worker.h"

#include <chrono>

namespace zorv {

MediaWorker::MediaWorker(std::unique_ptr<VideoFrames> video, std::unique_ptr<SoundSamples> sound,
                         std::function<void()> ready)
    : video_(std::move(video)), sound_(std::move(sound)), ready_(std::move(ready)),
      thread_([this] { run(); }) {}

MediaWorker::~MediaWorker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

std::uint64_t MediaWorker::request(int n) {
    std::uint64_t serial;
    {
        std::lock_guard lock(mutex_);
        wanted_ = n;
        serial = ++serial_;
    }
    wake_.notify_all();
    return serial;
}

MediaWorker::Frame MediaWorker::take() {
    std::lock_guard lock(mutex_);
    if (frame_.serial <= taken_) return {};
    taken_ = frame_.serial;
    return frame_;
}

bool MediaWorker::wait(std::uint64_t serial, int ms) {
    std::unique_lock lock(mutex_);
    return answered_.wait_for(lock, std::chrono::milliseconds(ms), [&] { return done_ >= serial; });
}

int MediaWorker::soundRate() const {
    return sound_ ? sound_->sampleRate() : 0;
}

int MediaWorker::soundChannels() const {
    return sound_ ? sound_->channels() : 0;
}

void MediaWorker::startSound(std::int64_t ms) {
    if (!sound_) return;
    {
        std::lock_guard lock(mutex_);
        soundOn_ = true;
        soundEnded_ = false;
        soundFrom_ = ms;
        ++soundGeneration_;
        kept_.clear();
    }
    wake_.notify_all();
}

void MediaWorker::stopSound() {
    std::lock_guard lock(mutex_);
    soundOn_ = false;
    soundFrom_ = -1;
    ++soundGeneration_;
    kept_.clear();
}

QByteArray MediaWorker::takeSound(qint64 bytes) {
    QByteArray out;
    {
        std::lock_guard lock(mutex_);
        const qint64 unit = sound_ ? 2 * sound_->channels() : 1;
        const qint64 n = std::min<qint64>(bytes, kept_.size()) / unit * unit;
        if (n <= 0) return {};
        out = kept_.left(n);
        kept_.remove(0, n);
    }
    wake_.notify_all();
    return out;
}

bool MediaWorker::soundWanted() const {
    if (!soundOn_) return false;
    if (soundFrom_ >= 0) return true;
    // A second ahead is enough for any device's buffer, and bounds what is kept.
    const qint64 ahead = static_cast<qint64>(sound_->sampleRate()) * 2 * sound_->channels();
    return !soundEnded_ && kept_.size() < ahead;
}

void MediaWorker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || wanted_ >= 0 || soundWanted(); });
        if (stop_) return;
        if (wanted_ >= 0) { // pictures first: they are what the pupil waits for
            const int n = wanted_;
            const std::uint64_t serial = serial_;
            wanted_ = -1;
            lock.unlock();
            QImage image = video_->frame(n);
            lock.lock();
            frame_ = {serial, n, std::move(image)};
            done_ = serial;
            answered_.notify_all();
            lock.unlock();
            ready_();
            lock.lock();
            continue;
        }
        const std::uint64_t generation = soundGeneration_;
        const std::int64_t from = soundFrom_;
        soundFrom_ = -1;
        lock.unlock();
        QByteArray samples;
        if (from >= 0)
            sound_->seek(from);
        else
            samples = sound_->read();
        lock.lock();
        if (generation != soundGeneration_ || from >= 0) continue;
        if (samples.isEmpty())
            soundEnded_ = true;
        else
            kept_ += samples;
    }
}

} // namespace zorv
