// Table rows: line colours, cells, and the row ends that rule, shade or only close them.
// Not drawn yet: each handler does nothing until its family lands.
#include "renderer/tags.h"

namespace zorv::tags {

// Top border colour of table rows: palette colour nn (last two characters).
void TCH(const TagLine&) {}

// Bottom border colour.
void TCB(const TagLine&) {}

// Left border colour.
void TCG(const TagLine&) {}

// Colour of the inner vertical lines.
void TCI(const TagLine&) {}

// Right border colour.
void TCD(const TagLine&) {}

// Start table cell cc spanning pixels x to y (xxx at 4, yyy at 7, cc at 10).
void TAB(const TagLine&) {}

// End the table row and draw its lines.
void FINTAB(const TagLine&) {}

// End the table row and shade it (nn: last two characters).
void FINTAC(const TagLine&) {}

// End the table row, nothing drawn.
void FINITAB(const TagLine&) {}

// End the row with its lines, pen back to the row top.
void FTABRET(const TagLine&) {}

} // namespace zorv::tags
