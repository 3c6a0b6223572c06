// Scientific notation: radicals, bars and arrows, indices, hat, Symbol characters, vertical
// shifts; and the window bands.
// Not drawn yet: each handler does nothing until its family lands.
#include "renderer/tags.h"

namespace zorv::tags {

// Remember where a radical starts, pen 1.5 "X" widths right.
void SQD(const TagLine&) {}

// Paint the main window's bands in colour scheme n (last character).
void DGFOND(const TagLine&) {}

// Draw the radical sign k lines high, from the remembered start to the pen.
void SQF(const TagLine&) {}

// Print the free text with a bar over it.
void VA1(const TagLine&) {}

// As VA1, the bar 2 pixels lower.
void VA2(const TagLine&) {}

// Print the free text with a vector arrow over it.
void VE1(const TagLine&) {}

// As VE1, the arrow 2 pixels lower.
void VE2(const TagLine&) {}

// Print the free text as a subscript.
void IND(const TagLine&) {}

// Print the free text as a superscript.
void EXP(const TagLine&) {}

// Subscript a (position 5) and superscript b (last character) stacked.
void POLY(const TagLine&) {}

// Print a hat over the next character.
void CHAPEAU(const TagLine&) {}

// Print a centred dot of the Symbol face.
void POINT(const TagLine&) {}

// Print a long arrow of the Symbol face.
void FLECHE(const TagLine&) {}

// Next text run half a line lower.
void DECABAS(const TagLine&) {}

// Next text run a quarter line lower.
void DECABA2(const TagLine&) {}

// Pen half a line lower.
void DECABADEF(const TagLine&) {}

// Next text run half a line higher.
void DECAHAU(const TagLine&) {}

// Next text run a quarter line higher.
void DECAHA2(const TagLine&) {}

// Pen half a line higher.
void DECAHADEF(const TagLine&) {}

// Pen a quarter line lower.
void DECAB2DEF(const TagLine&) {}

// Pen a quarter line higher.
void DECAH2DEF(const TagLine&) {}

// Pen k lines lower (k: the free text).
void DECLIG(const TagLine&) {}

} // namespace zorv::tags
