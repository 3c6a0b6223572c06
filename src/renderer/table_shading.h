#pragma once
// The shading of a table row ("FINTAC"): a pale tint or the yellow gradient, drawn in the
// mask-pen mode so that the text already in the row stays visible.
#include <cstdint>

namespace zorv::tags {

// Shades the row from (left, top) to (right, bottom); n picks the tint (3: the gradient).
void shadeRow(std::int16_t n, std::int32_t left, std::int32_t top, std::int32_t right,
              std::int32_t bottom);

// Twips between two boxes of the gradient: one pixel of the screen, or on paper one printed
// line width; never less than 1.
std::int32_t gradientStep();

} // namespace zorv::tags
