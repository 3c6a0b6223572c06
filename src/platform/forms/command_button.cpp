#include "command_button.h"

#include "mouse_pointer.h"

namespace zorv {

CommandButton::CommandButton(QWidget* parent) : QToolButton(parent) {
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setAutoRaise(false);
    setFocusPolicy(Qt::TabFocus);
}

void CommandButton::setMousePointer(int pointer) {
    pointer_ = pointer;
    applyMousePointer(this, pointer);
}

} // namespace zorv
