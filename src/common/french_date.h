#pragma once
// Dates as the French runtime wrote them, whatever the locale of this machine: "dd mmmm yyyy"
// ("05 mars 2024", two-digit day, the month's full name, four-digit year) and, with the
// weekday's full name before it, "dddd dd mmmm yyyy" ("mardi 05 mars 2024").
#include <QDate>
#include <QString>

namespace zorv {

// Both are empty for an invalid date.
QString frenchLongDate(const QDate& date);
QString frenchFullDate(const QDate& date);

} // namespace zorv
