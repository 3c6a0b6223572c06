#include "beep.h"

#include <QApplication>

namespace zorv {

void DesktopBeep::beep() {
    QApplication::beep();
}

} // namespace zorv
