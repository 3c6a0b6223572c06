#pragma once
// Colours as the windows and the markup give them: 0x00BBGGRR in 32 bits, and the standard
// 16-colour palette picked by index.
#include <cstdint>

namespace zorv {

using Colour = std::uint32_t;

constexpr Colour rgb(int r, int g, int b) {
    return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int redOf(Colour c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int greenOf(Colour c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blueOf(Colour c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

// Palette colour n (0 to 15); any other index throws StepError.
Colour paletteColour(int n);

} // namespace zorv
