#include "palette.h"

#include "resume.h"

namespace zorv {

Colour paletteColour(int n) {
    static constexpr Colour table[16] = {
        rgb(0, 0, 0),       rgb(0, 0, 128),   rgb(0, 128, 0),   rgb(0, 128, 128),
        rgb(128, 0, 0),     rgb(128, 0, 128), rgb(128, 128, 0), rgb(192, 192, 192),
        rgb(128, 128, 128), rgb(0, 0, 255),   rgb(0, 255, 0),   rgb(0, 255, 255),
        rgb(255, 0, 0),     rgb(255, 0, 255), rgb(255, 255, 0), rgb(255, 255, 255),
    };
    if (n < 0 || n > 15) throw StepError("palette index out of range");
    return table[n];
}

} // namespace zorv
