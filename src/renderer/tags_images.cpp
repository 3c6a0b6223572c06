// Images, surface switches and sizes, pen positioning, box widths and rectangles.
// Not drawn yet: each handler does nothing until its family lands.
#include "renderer/tags.h"

namespace zorv::tags {

// Inline icon nn (last two characters), pen moved right by its width.
void IJA(const TagLine&) {}

// Image file (free text) at the pen, pen unchanged.
void IMA(const TagLine&) {}

// Image file (free text) at the pen, pen moved below it.
void IXA(const TagLine&) {}

// Switch the drawing surface (TIT, ILLUS, PRINCIPAL) or size it (TAILLE), then reset.
void OBJ(const TagLine&) {}

// Image file scaled to www x hhh pixels (the last six characters).
void IHDEF(const TagLine&) {}

// Pen X set to nnn pixels (last three characters).
void POX(const TagLine&) {}

// Pen X moved by nnn pixels.
void PIX(const TagLine&) {}

// Pen Y moved by nnn pixels.
void PIY(const TagLine&) {}

// Widths of the text box (ttt, last three) and the illustration box (iii at 8).
void LARGEUR(const TagLine&) {}

// Filled rectangle www (at 5) x hhh (last three) pixels.
void RECT(const TagLine&) {}

} // namespace zorv::tags
