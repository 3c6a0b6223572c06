#pragma once
// Frames shown in a picture box: drawn into its kept drawing at the box's size, keeping the
// frame's proportions, centred; the rest of the box keeps what was drawn there.
#include "platform/media/media_control.h"

namespace zorv {

class PictureBox;

class BoxDisplay : public VideoDisplay {
public:
    explicit BoxDisplay(PictureBox& box) : box_(box) {}
    void showFrame(const QImage& frame) override;

private:
    PictureBox& box_;
};

} // namespace zorv
