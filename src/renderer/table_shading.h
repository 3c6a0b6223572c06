#pragma once
// The shading of a table row ("FINTAC"): a pale tint or the yellow gradient, drawn in the
// mask-pen mode so that the text already in the row stays visible.
#include <cstdint>

namespace zorv::tags {

// Shades the row from (gauche, haut) to (droite, bas); n picks the tint (3: the gradient).
void ombrerLigne(std::int16_t n, std::int32_t gauche, std::int32_t haut, std::int32_t droite,
                 std::int32_t bas);

// Twips between two boxes of the gradient: one pixel of the screen, or on paper one printed
// line width; never less than 1.
std::int32_t pasDegrade();

} // namespace zorv::tags
