#pragma once
// The decoding thread of an open video: it decodes the frames the window asks for and keeps
// a second of sound ahead, so that nothing slow runs on the window's thread. Requests are
// answered newest first: a frame asked for while another is still waiting replaces it.
#include "platform/media/decoders.h"

#include <QByteArray>
#include <QImage>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace zorv {

class MediaWorker {
public:
    struct Frame {
        std::uint64_t serial = 0; // of the request it answers; 0: none
        int index = -1;
        QImage image;
    };

    // `ready` runs on the worker's thread each time a frame is decoded.
    MediaWorker(std::unique_ptr<VideoFrames> video, std::unique_ptr<SoundSamples> sound,
                std::function<void()> ready);
    ~MediaWorker(); // waits for the frame being decoded, then ends the thread
    MediaWorker(const MediaWorker&) = delete;
    MediaWorker& operator=(const MediaWorker&) = delete;

    // Asks for frame n; returns the request's serial.
    std::uint64_t request(int n);
    // The newest decoded frame not taken yet (serial 0 when there is none).
    Frame take();
    // Waits until the request `serial` is answered; false when `ms` passed first.
    bool wait(std::uint64_t serial, int ms);

    bool hasSound() const { return sound_ != nullptr; }
    int soundRate() const;
    int soundChannels() const;
    // Starts decoding sound from `ms`, dropping what was kept.
    void startSound(std::int64_t ms);
    void stopSound();
    // Up to `bytes` of the kept sound (a whole number of samples).
    QByteArray takeSound(qint64 bytes);

private:
    void run();
    bool soundWanted() const;

    std::unique_ptr<VideoFrames> video_;
    std::unique_ptr<SoundSamples> sound_;
    std::function<void()> ready_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable answered_;
    bool stop_ = false;
    int wanted_ = -1;
    std::uint64_t serial_ = 0; // of the newest request
    std::uint64_t done_ = 0;   // of the newest answered
    std::uint64_t taken_ = 0;
    Frame frame_;

    bool soundOn_ = false;
    bool soundEnded_ = false;
    std::int64_t soundFrom_ = -1; // a seek waiting to be done
    std::uint64_t soundGeneration_ = 0;
    QByteArray kept_;

    std::thread thread_; // last: starts once everything above is made
};

} // namespace zorv
