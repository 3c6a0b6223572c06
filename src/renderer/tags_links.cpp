// Links, floating menus, the main window's caption and the page's video: controls of the
// main window, claimed from its pools; nothing is drawn.
// Not drawn yet: each handler does nothing until its family lands.
#include "renderer/tags.h"

namespace zorv::tags {

// First caption line of the next link.
void LIER1(const TagLine&) {}

// Text link: caption#link code.
void LIERT(const TagLine&) {}

// Icon link with icon nn (at 6), link code from position 8.
void LIERI(const TagLine&) {}

// Icon link with a tooltip: tooltip#nn and link code.
void LIERX(const TagLine&) {}

// Floating-menu button with icon nn (last two characters).
void LIERF(const TagLine&) {}

// Item of the last floating menu: caption#link code.
void ADMEN(const TagLine&) {}

// Main window caption.
void TITBAR(const TagLine&) {}

// Video of the page (free text), video panel shown.
void VIDEO(const TagLine&) {}

} // namespace zorv::tags
