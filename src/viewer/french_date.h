#pragma once
// Dates as the French runtime wrote them with "dd mmmm yyyy": two-digit day, the month's full
// name in French, four-digit year ("05 mars 2024"), whatever the locale of this machine.
#include <QDate>
#include <QString>

namespace zorv {

// Empty for an invalid date.
QString frenchLongDate(const QDate& date);

} // namespace zorv
