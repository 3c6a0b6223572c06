#include "services.h"

#include <QCoreApplication>

namespace zorv {

void donnerTour() {
    QCoreApplication::processEvents();
}

} // namespace zorv
