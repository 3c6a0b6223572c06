#include "services.h"

#include <QCoreApplication>

namespace zorv {

void letEventsRun() {
    QCoreApplication::processEvents();
}

} // namespace zorv
