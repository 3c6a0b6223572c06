#pragma once
// Colours as the legacy platform held them: 0x00BBGGRR in 32 bits, and the standard
// 16-colour palette picked by index.
#include <cstdint>

namespace zorv {

using Couleur = std::uint32_t;

constexpr Couleur rgb(int r, int g, int b) {
    return static_cast<Couleur>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int rougeDe(Couleur c) { return static_cast<int>(c & 0xFF); }
constexpr int vertDe(Couleur c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int bleuDe(Couleur c) { return static_cast<int>((c >> 16) & 0xFF); }

// Palette colour n (0 to 15); any other index throws StepError.
Couleur couleurPalette(int n);

} // namespace zorv
