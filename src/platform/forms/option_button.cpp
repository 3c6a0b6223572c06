#include "option_button.h"

namespace zorv {

void OptionButton::setValue(bool on) {
    // An exclusive button refuses to be cleared while it is the selected one.
    const bool exclusive = autoExclusive();
    if (!on) setAutoExclusive(false);
    setChecked(on);
    setAutoExclusive(exclusive);
}

void OptionButton::setBackColor(Colour colour) {
    setAutoFillBackground(true);
    QPalette p = palette();
    const QColor c(redOf(colour), greenOf(colour), blueOf(colour));
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    setPalette(p);
}

} // namespace zorv
