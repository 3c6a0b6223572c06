#include "clock.h"

namespace zorv {

QDate SystemClock::today() const {
    return QDate::currentDate();
}

} // namespace zorv
