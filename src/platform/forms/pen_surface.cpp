#include "pen_surface.h"

#include "common/resume.h"

#include <cmath>

namespace zorv {

namespace {

void requireFinite(double v) {
    if (!std::isfinite(v)) throw StepError("not a coordinate");
}

} // namespace

void PenSurface::setCurrentX(double x) {
    requireFinite(x);
    x_ = x;
}

void PenSurface::setCurrentY(double y) {
    requireFinite(y);
    y_ = y;
}

void PenSurface::setForeColor(Colour c) {
    foreColor_ = c & 0xFFFFFF;
}

void PenSurface::setFontSize(double points) {
    if (!std::isfinite(points) || points <= 0 || points > 2048) throw StepError("font size");
    font_.size = points;
    fontChanged();
}

void PenSurface::setFontName(const QString& name) {
    if (name.trimmed().isEmpty()) throw StepError("font name");
    font_.name = name;
    fontChanged();
}

void PenSurface::setFontBold(bool on) {
    font_.bold = on;
    fontChanged();
}

void PenSurface::setFontItalic(bool on) {
    font_.italic = on;
    fontChanged();
}

void PenSurface::setFontUnderline(bool on) {
    font_.underline = on;
    fontChanged();
}

void PenSurface::resetFont() {
    font_ = SurfaceFont{};
    fontChanged();
}

void PenSurface::setDrawWidth(int pixels) {
    if (pixels < 1 || pixels > 32767) throw StepError("draw width");
    drawWidth_ = pixels;
}

void PenSurface::setDrawMode(int mode) {
    if (mode < 1 || mode > 16) throw StepError("draw mode");
    drawMode_ = mode;
}

} // namespace zorv
