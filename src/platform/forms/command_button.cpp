#include "command_button.h"

#include "mouse_pointer.h"

namespace zorv {

CommandButton::CommandButton(QWidget* parent) : QToolButton(parent) {
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setAutoRaise(false);
    setFocusPolicy(Qt::TabFocus);
}

PropertyValue CommandButton::legacyProperty(const QString& name, const std::vector<double>& args) {
    if (name == QLatin1String("Caption")) return PropertyValue::of(caption());
    if (name == QLatin1String("Tag")) return PropertyValue::of(tag);
    return ScriptedControl::legacyProperty(name, args);
}

void CommandButton::setMousePointer(int pointer) {
    pointer_ = pointer;
    applyMousePointer(this, pointer);
}

} // namespace zorv
