#pragma once
// The multimedia control of the main window (`MMControl1`): an invisible AVI player driven by
// commands. It draws the frame it stands on into its display window and sends a status
// notification each time a new frame is shown. Positions and the length are in frames: the
// first frame is 0 and the length is the last frame's position, so a video at its end has
// position = length. A command the device refuses (nothing open, a file it cannot read)
// throws StepError and changes nothing.
#include "platform/forms/scripted_control.h"
#include "platform/media/media_worker.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace zorv {

class PlaybackClock;
class SoundOutput;

// Where the frames are shown.
class VideoDisplay {
public:
    virtual ~VideoDisplay() = default;
    virtual void showFrame(const QImage& frame) = 0;
};

class MediaControl : public QObject, public ScriptedControl {
    Q_OBJECT
public:
    enum class Mode { NotOpen, Stopped, Playing, Paused };

    // `sound` may be null: the video then plays silently.
    explicit MediaControl(PlaybackClock& clock, SoundOutput* sound = nullptr,
                          QObject* parent = nullptr);
    ~MediaControl() override;

    // Settings.
    QString deviceType() const { return deviceType_; }
    void setDeviceType(const QString& type) { deviceType_ = type; }
    QString fileName() const { return fileName_; }
    void setFileName(const QString& name) { fileName_ = name; }
    void setDisplay(VideoDisplay* display) { display_ = display; }
    // Where the next "Play" starts; used by that command only.
    void setFrom(std::int32_t position) { from_ = position; }
    // Kept as set: this device sends no completion notices, and its commands never wait for
    // playing to end.
    bool notify() const { return notify_; }
    void setNotify(bool on) { notify_ = on; }
    bool wait() const { return wait_; }
    void setWait(bool on) { wait_ = on; }
    bool shareable() const { return shareable_; }
    void setShareable(bool on) { shareable_ = on; }

    // Commands.
    void open();  // the file of fileName(); an open video is closed first
    void close(); // never refused
    void play();  // from From when set, else from the position, to the end
    void stop();  // stays on the frame shown
    void pause();
    void step(); // one frame forward
    void back(); // one frame back
    void prev(); // to the first frame

    Mode mode() const { return mode_; }
    std::int32_t position() const { return position_; }
    std::int32_t length() const { return length_; }
    // The frame last drawn in the display window, -1 before the first.
    int shownFrame() const { return shown_; }

    // ScriptedControl: Position and Length; the control has no place on screen.
    QWidget* controlWidget() override { return nullptr; }
    PropertyValue legacyProperty(const QString& name, const std::vector<double>& args) override;

signals:
    void statusUpdate();

private:
    void requireOpen() const;
    void show(std::int32_t position);
    void drawLatest();
    void startTicks();
    void tick();
    void halt(Mode mode);
    std::int64_t frameTime(std::int64_t frames) const; // ms from the first frame, rounded up
    std::int64_t framesIn(std::int64_t ms) const;      // whole frames within ms
    void feedSound();

    PlaybackClock& clock_;
    SoundOutput* sound_;
    VideoDisplay* display_ = nullptr;
    std::unique_ptr<MediaWorker> worker_;

    QString deviceType_;
    QString fileName_;
    std::int32_t from_ = -1;
    bool notify_ = false;
    bool wait_ = false;
    bool shareable_ = false;

    Mode mode_ = Mode::NotOpen;
    std::int32_t position_ = 0;
    std::int32_t length_ = 0;
    int shown_ = -1;
    std::int64_t num_ = 1, den_ = 15; // one frame lasts num / den seconds
    std::int64_t playStart_ = 0;      // clock time of the frame playing started on
    std::int32_t playFrom_ = 0;
    bool soundDue_ = false;     // the device is to start on the next tick
    bool soundOn_ = false;      // sound is being handed to the device
    bool soundStarted_ = false; // the device may still be playing some
};

} // namespace zorv
