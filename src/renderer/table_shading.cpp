#include "renderer/table_shading.h"

#include "common/numbers.h"
#include "common/palette.h"
#include "common/resume.h"
#include "renderer/render_host.h"
#include "renderer/render_state.h"
#include "renderer/tag_support.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zorv::tags {

namespace {

constexpr int kMaskMode = 9;  // pixel AND pen colour
constexpr int kCopyMode = 13; // the normal mode
constexpr int kGradient = 3;
constexpr double kMaxShownPixels = 32767;

Colour tint(int n) {
    switch (n) {
    case 1:
        return rgb(220, 255, 230);
    case 2:
        return rgb(255, 255, 220);
    case 4:
        return rgb(220, 230, 255);
    case 5:
        return rgb(255, 240, 220);
    case 6:
        return rgb(255, 150, 150);
    default:
        return paletteColour(14);
    }
}

// The printer's twips per pixel vertically: its dots' height; the screen's when the host
// has no printer.
double printerTwipsPerPixelY() {
    if (InterfaceSurface* p = renderHost().printerSurface()) return p->twipsPerDotY();
    return renderHost().twipsPerPixelY();
}

int printerLineWidth() {
    if (InterfaceSurface* p = renderHost().printerSurface()) return p->drawWidth();
    return drawingSurface().drawWidth();
}

// Yellow at the top to white at the bottom, one box of no height per step.
void gradient(std::int32_t left, std::int32_t right, std::int32_t top, std::int32_t bottom) {
    std::int32_t stride = 1;
    step([&] { stride = gradientStep(); });
    int b = 100; // the blue of a row with no height, where the ratio has no value
    // Only the steps a surface can show: none is taller than a picture box's 32,767 pixels,
    // and a row from a damaged page can reach far past that, or above the top.
    const std::int64_t shown =
        static_cast<std::int64_t>(kMaxShownPixels * renderHost().twipsPerPixelY());
    std::int64_t first = top;
    if (first < 0) first += (-first + stride - 1) / stride * stride;
    const std::int64_t last = std::min<std::int64_t>(bottom, shown);
    for (std::int64_t y = first; y <= last; y += stride) {
        step([&] {
            if (bottom == top) throw StepError("row of no height");
            b = toInt16(std::abs(static_cast<double>(y - top)) /
                            (static_cast<double>(bottom) - top) * 200 +
                        55);
        });
        step([&] {
            drawingSurface().line(left, static_cast<double>(y), right, static_cast<double>(y),
                                  rgb(255, 255, b), InterfaceSurface::LineStyle::Filled);
        });
    }
}

} // namespace

std::int32_t gradientStep() {
    std::int32_t stride = 0;
    if (renderState().EnImpression)
        stride = toInt32(printerTwipsPerPixelY() * printerLineWidth());
    else
        stride = toInt32(renderHost().twipsPerPixelY());
    return stride < 1 ? 1 : stride;
}

void shadeRow(std::int16_t n, std::int32_t left, std::int32_t top, std::int32_t right,
              std::int32_t bottom) {
    step([] { drawingSurface().setDrawMode(kMaskMode); });
    if (n == kGradient)
        gradient(left, right, top, bottom);
    else
        step([&] {
            drawingSurface().line(left, top, right, bottom, tint(n),
                                  InterfaceSurface::LineStyle::Filled);
        });
    step([] { drawingSurface().setDrawMode(kCopyMode); });
}

} // namespace zorv::tags
