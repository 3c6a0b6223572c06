// Fractions, line spacing, the STAY position and the bond strokes of chemical formulas.
// Not drawn yet: each handler does nothing until its family lands.
#include "renderer/tags.h"

namespace zorv::tags {

// One-line fraction: numerator#denominator.
void FRAC(const TagLine&) {}

// Line spacing factor (last four characters).
void INTER(const TagLine&) {}

// Start a multi-run fraction (its numerator).
void NUMERATEUR(const TagLine&) {}

// Start its denominator.
void DENOMINATEUR(const TagLine&) {}

// End the fraction, draw its bar.
void FINFRAC(const TagLine&) {}

// A pen position left pending by STAY is restored (every tag line).
void returnToStay(const TagLine&) {}

// Remember the pen; the next tag line starts again from there.
void STAY(const TagLine&) {}

// Horizontal bond stroke; pen at its end.
void K001(const TagLine&) {}

// Vertical bond stroke; pen at its end.
void K002(const TagLine&) {}

// Falling diagonal bond stroke; pen at its end.
void K003(const TagLine&) {}

// Rising diagonal bond stroke; pen at its end.
void K004(const TagLine&) {}

// As K001, pen kept.
void K101(const TagLine&) {}

// As K002, pen kept.
void K102(const TagLine&) {}

// As K003, pen kept.
void K103(const TagLine&) {}

// As K004, pen kept.
void K104(const TagLine&) {}

} // namespace zorv::tags
