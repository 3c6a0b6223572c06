#include "platform/media/media_control.h"

#include "common/resume.h"
#include "platform/media/media_module.h"
#include "platform/media/playback_clock.h"
#include "platform/media/sound_output.h"

#include <algorithm>

namespace zorv {

namespace {
// Longest a command waits for its frame on a stepped clock; decoding one frame is bounded
// far below this even on a damaged file.
constexpr int kFrameWaitMs = 10000;
// How often sound is handed to the device while playing, and the longest gap between two
// status notifications.
constexpr std::int64_t kSoundFeedMs = 40;
constexpr std::int64_t kStatusMs = 1000;
} // namespace

MediaControl::MediaControl(PlaybackClock& clock, SoundOutput* sound, QObject* parent)
    : QObject(parent), clock_(clock), sound_(sound) {}

MediaControl::~MediaControl() {
    close();
}

void MediaControl::requireOpen() const {
    if (mode_ == Mode::NotOpen) throw StepError("no video is open");
}

void MediaControl::open() {
    close();
    const MediaModule* decoders = mediaModule();
    if (!decoders) throw StepError("the video libraries cannot be loaded");
    std::unique_ptr<VideoFrames> video = decoders->openVideo(fileName_);
    if (!video) throw StepError("the video cannot be opened");
    std::unique_ptr<SoundSamples> sound;
    if (sound_ && video->hasSound()) sound = decoders->openSound(fileName_);
    num_ = video->frameNum();
    den_ = video->frameDen();
    length_ = video->frameCount() - 1;
    position_ = 0;
    shown_ = -1;
    from_ = -1;
    worker_ = std::make_unique<MediaWorker>(std::move(video), std::move(sound), [this] {
        QMetaObject::invokeMethod(
            this, [this] { drawLatest(); }, Qt::QueuedConnection);
    });
    mode_ = Mode::Stopped;
}

void MediaControl::close() {
    if (mode_ == Mode::NotOpen) return;
    halt(Mode::NotOpen);
    worker_.reset();
    position_ = 0;
    length_ = 0;
    shown_ = -1;
    from_ = -1;
}

void MediaControl::play() {
    requireOpen();
    if (from_ >= 0) position_ = std::clamp(from_, 0, length_);
    from_ = -1;
    halt(Mode::Stopped);
    playFrom_ = position_;
    playStart_ = clock_.now();
    show(position_);
    if (position_ >= length_) return; // at the end there is nothing left to play
    mode_ = Mode::Playing;
    // The device starts on the first tick: a "Play" stopped at once (showing one frame)
    // sounds nothing.
    if (sound_ && worker_->hasSound()) {
        soundDue_ = true;
        worker_->startSound(frameTime(position_));
    }
    startTicks();
}

void MediaControl::stop() {
    requireOpen();
    halt(Mode::Stopped);
}

void MediaControl::pause() {
    requireOpen();
    if (mode_ == Mode::Playing) halt(Mode::Paused);
}

void MediaControl::step() {
    requireOpen();
    if (mode_ == Mode::Playing) halt(Mode::Stopped);
    const std::int32_t p = std::min(position_ + 1, length_);
    if (p != position_ || shown_ != p) show(p);
}

void MediaControl::back() {
    requireOpen();
    if (mode_ == Mode::Playing) halt(Mode::Stopped);
    const std::int32_t p = std::max(position_ - 1, 0);
    if (p != position_ || shown_ != p) show(p);
}

void MediaControl::prev() {
    requireOpen();
    if (mode_ == Mode::Playing) halt(Mode::Stopped);
    if (position_ != 0 || shown_ != 0) show(0);
}

void MediaControl::show(std::int32_t position) {
    position_ = position;
    const std::uint64_t serial = worker_->request(position);
    if (clock_.stepped()) {
        worker_->wait(serial, kFrameWaitMs);
        drawLatest();
    }
}

void MediaControl::drawLatest() {
    if (!worker_) return;
    MediaWorker::Frame f = worker_->take();
    if (!f.serial) return;
    shown_ = f.index;
    if (display_) display_->showFrame(f.image);
    emit statusUpdate();
}

// Stops playing where the clock has got to (the frame due now is shown) and leaves `mode`.
void MediaControl::halt(Mode mode) {
    if (mode_ == Mode::Playing) {
        const std::int64_t due = playFrom_ + framesIn(clock_.now() - playStart_);
        const auto p = static_cast<std::int32_t>(std::min<std::int64_t>(due, length_));
        if (p != position_) show(p);
    }
    clock_.cancel();
    if (worker_) worker_->stopSound();
    if (soundStarted_) sound_->stop();
    soundDue_ = soundOn_ = soundStarted_ = false;
    mode_ = mode;
}

void MediaControl::startTicks() {
    const std::int64_t now = clock_.now();
    std::int64_t when = playStart_ + frameTime(position_ - playFrom_ + 1);
    when = std::min(when, now + (soundOn_ || soundDue_ ? kSoundFeedMs : kStatusMs));
    clock_.callAt(std::max(when, now), [this] { tick(); });
}

void MediaControl::tick() {
    if (mode_ != Mode::Playing) return;
    if (soundDue_) {
        soundDue_ = false;
        soundOn_ = soundStarted_ = sound_->start(worker_->soundRate(), worker_->soundChannels());
    }
    feedSound();
    const std::int64_t due = playFrom_ + framesIn(clock_.now() - playStart_);
    if (due >= length_) { // the end: the last frame stays, what sound is queued plays out
        if (position_ != length_) show(length_);
        clock_.cancel();
        worker_->stopSound();
        soundOn_ = false;
        mode_ = Mode::Stopped;
        return;
    }
    if (due != position_)
        show(static_cast<std::int32_t>(due));
    else
        emit statusUpdate();
    startTicks();
}

void MediaControl::feedSound() {
    if (!soundOn_) return;
    const qint64 room = sound_->bytesFree();
    if (room <= 0) return;
    const QByteArray samples = worker_->takeSound(room);
    if (!samples.isEmpty()) sound_->write(samples);
}

PropertyValue MediaControl::legacyProperty(const QString& name, const std::vector<double>& args) {
    if (name == QLatin1String("Position")) return PropertyValue::of(position_);
    if (name == QLatin1String("Length")) return PropertyValue::of(length_);
    return ScriptedControl::legacyProperty(name, args);
}

std::int64_t MediaControl::frameTime(std::int64_t frames) const {
    const __int128 t = static_cast<__int128>(frames) * num_ * 1000;
    return static_cast<std::int64_t>((t + den_ - 1) / den_);
}

std::int64_t MediaControl::framesIn(std::int64_t ms) const {
    if (ms <= 0) return 0;
    return static_cast<std::int64_t>(static_cast<__int128>(ms) * den_ / (num_ * 1000));
}

} // namespace zorv
