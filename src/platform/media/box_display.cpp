#include "platform/media/box_display.h"

#include "common/resume.h"
#include "platform/forms/picture_box.h"

#include <algorithm>

namespace zorv {

void BoxDisplay::showFrame(const QImage& frame) {
    if (frame.isNull() || frame.width() <= 0 || frame.height() <= 0) return;
    const double boxW = box_.scaleWidth(), boxH = box_.scaleHeight();
    if (boxW <= 0 || boxH <= 0) return;
    const double scale = std::min(boxW / frame.width(), boxH / frame.height());
    const double w = frame.width() * scale, h = frame.height() * scale;
    step([&] { box_.paintPicture(frame, QString(), (boxW - w) / 2, (boxH - h) / 2, w, h); });
}

} // namespace zorv
