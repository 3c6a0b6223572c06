#pragma once
// The page's video, the main window's part of it: the video panel `label15` with its progress
// track `Shape2`, its progress bar `Shape1` and its seven transport buttons `Image4`(0 to 6);
// the invisible multimedia control `MMControl1`, which shows the video in the illustration
// box; the title strip's `projo`; and their handlers. A page's video is opened by the first
// press of a transport button.
#include "platform/media/box_display.h"
#include "platform/media/media_control.h"
#include "platform/media/timers_clock.h"

#include <array>
#include <memory>

namespace zorv {

class Image;
class Multim;
class Shape;

class VideoPanel {
public:
    // Lays the panel out in the window's `label15` and puts `projo` on its title strip.
    explicit VideoPanel(Multim& window);
    ~VideoPanel();
    VideoPanel(const VideoPanel&) = delete;
    VideoPanel& operator=(const VideoPanel&) = delete;

    // Opens FichierVideo; its outcome is VideoChargee.
    void OuvrirVideo();
    void Image4_Click(int index);
    // The control's periodic status: the progress bar follows the position.
    void MMControl1_StatusUpdate();

    // The progress bar at width 0, as a page naming a video shows the panel.
    void clearProgress();

    Shape* Shape2 = nullptr;
    Shape* Shape1 = nullptr;
    std::array<Image*, 7> Image4{};
    Image* projo = nullptr;
    MediaControl* MMControl1 = nullptr; // a control of the window, deleted with the panel

private:
    Multim& window_;
    TimersClock clock_;
    BoxDisplay display_;
};

} // namespace zorv
