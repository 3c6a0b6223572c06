#include "renderer/table_shading.h"

#include "common/numbers.h"
#include "common/palette.h"
#include "common/render_state.h"
#include "common/resume.h"
#include "platform/forms/printer_surface.h"
#include "renderer/hote_rendu.h"
#include "renderer/tag_support.h"

#include <cmath>
#include <cstdlib>

namespace zorv::tags {

namespace {

constexpr int kModeMasque = 9; // pixel AND pen colour
constexpr int kModeCopie = 13; // the normal mode
constexpr int kDegrade = 3;

Colour teinte(int n) {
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

// The printer's twips per pixel vertically: the real printer's resolution when the host has
// one, else the screen's (a stand-in printer draws at screen scale).
double twipsParPixelImprimanteY() {
    if (auto* p = dynamic_cast<PrinterSurface*>(hoteRendu().imprimante()))
        return 1440.0 / p->printer().resolution();
    return hoteRendu().twipsParPixelY();
}

int largeurTraitImprimante() {
    if (InterfaceSurface* p = hoteRendu().imprimante()) return p->drawWidth();
    return surfaceDessin().drawWidth();
}

// Yellow at the top to white at the bottom, one box of no height per step.
void degrade(std::int32_t gauche, std::int32_t droite, std::int32_t haut, std::int32_t bas) {
    std::int32_t pas = 1;
    step([&] { pas = pasDegrade(); });
    int b = 100; // the blue of a row with no height, where the ratio has no value
    for (std::int64_t y = haut; y <= bas; y += pas) {
        step([&] {
            if (bas == haut) throw StepError("row of no height");
            b = toInt16(std::abs(static_cast<double>(y - haut)) / (bas - haut) * 200 + 55);
        });
        step([&] {
            surfaceDessin().line(gauche, static_cast<double>(y), droite, static_cast<double>(y),
                                 rgb(255, 255, b), InterfaceSurface::LineStyle::Filled);
        });
    }
}

} // namespace

std::int32_t pasDegrade() {
    std::int32_t pas = 0;
    if (renderState().EnImpression)
        pas = toInt32(twipsParPixelImprimanteY() * largeurTraitImprimante());
    else
        pas = toInt32(hoteRendu().twipsParPixelY());
    return pas < 1 ? 1 : pas;
}

void ombrerLigne(std::int16_t n, std::int32_t gauche, std::int32_t haut, std::int32_t droite,
                 std::int32_t bas) {
    step([] { surfaceDessin().setDrawMode(kModeMasque); });
    if (n == kDegrade)
        degrade(gauche, droite, haut, bas);
    else
        step([&] {
            surfaceDessin().line(gauche, haut, droite, bas, teinte(n),
                                 InterfaceSurface::LineStyle::Filled);
        });
    step([] { surfaceDessin().setDrawMode(kModeCopie); });
}

} // namespace zorv::tags
