#include "event_loop.h"

#include <QCoreApplication>

namespace zorv {

void letEventsRun() {
    QCoreApplication::processEvents();
}

} // namespace zorv
