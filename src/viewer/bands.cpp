// The title and bottom strips: their heights and a vertical gradient in one of five schemes,
// which also choose how a hovered text link is emphasised.
#include "multim.h"

#include "common/numbers.h"
#include "common/palette.h"
#include "common/resume.h"
#include "platform/forms/picture_box.h"

namespace zorv {

namespace {

// Title strip row i (0 to 60) and bottom strip row i (30 down to 0) of each scheme.
Colour titleColour(int scheme, int i) {
    const int g = static_cast<int>(roundHalfEven(225 + i / 2.0));
    switch (scheme) {
    case 0:
        return rgb(195 + i, g, 255);
    case 1:
        return rgb(195 + i, 255, g);
    case 2:
        return rgb(255, g, 195 + i);
    case 3:
        return rgb(255, 255, 195 + i);
    default:
        return rgb(195 + i, 255, 255);
    }
}

Colour bottomColour(int scheme, int i) {
    switch (scheme) {
    case 0:
        return rgb(255 - 2 * i, 255 - i, 255);
    case 1:
        return rgb(255 - 2 * i, 255, 255 - i);
    case 2:
        return rgb(255, 255 - i, 255 - 2 * i);
    case 3:
        return rgb(255, 255, 255 - 2 * i);
    default:
        return rgb(255 - 2 * i, 255, 255);
    }
}

} // namespace

void Multim::DessinerFond(std::int16_t& scheme) {
    step([&] { titre->setHeight(60); });
    step([&] { titre->setWidth(bastitre->width()); });
    step([&] {
        bastitre->setHeight(30);
        placeBands();
    });
    if (scheme < 0 || scheme > 4) return;
    StyleSurvol = scheme == 2 ? 0 : 1;

    // Both strips draw in twips; the bottom strip's rows are whole pixels.
    const double t = twipsPerPixelY();
    for (int i = 0; i <= 60; ++i)
        titre->line(0, 15.0 * i, titre->scaleWidth(), 15.0 * i, titleColour(scheme, i));
    for (int i = 30; i >= 0; --i)
        bastitre->line(0, t * i, bastitre->width() * t, t * i, bottomColour(scheme, i));
}

} // namespace zorv
