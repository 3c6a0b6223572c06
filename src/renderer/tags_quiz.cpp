// Answer controls of the test window, placed at the pen.
// Not drawn yet: each handler does nothing until its family lands.
#include "renderer/tags.h"

namespace zorv::tags {

// Quiz option button at the pen.
void EXOOP(const TagLine&) {}

// Quiz check box at the pen.
void EXOCK(const TagLine&) {}

// Quiz text box at the pen.
void EXOTX(const TagLine&) {}

// Course link inside a question: caption#page.
void EXOLI(const TagLine&) {}

// Video icon inside a question: tooltip#page.
void EXOVI(const TagLine&) {}

} // namespace zorv::tags
