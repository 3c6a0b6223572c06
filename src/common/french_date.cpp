#include "french_date.h"

#include <array>

namespace zorv {

QString frenchLongDate(const QDate& date) {
    if (!date.isValid()) return {};
    static const std::array<QString, 12> months{
        QStringLiteral("janvier"), QStringLiteral("février"),  QStringLiteral("mars"),
        QStringLiteral("avril"),   QStringLiteral("mai"),      QStringLiteral("juin"),
        QStringLiteral("juillet"), QStringLiteral("août"),     QStringLiteral("septembre"),
        QStringLiteral("octobre"), QStringLiteral("novembre"), QStringLiteral("décembre")};
    return QStringLiteral("%1 %2 %3")
        .arg(date.day(), 2, 10, QChar(u'0'))
        .arg(months[static_cast<std::size_t>(date.month() - 1)])
        .arg(date.year(), 4, 10, QChar(u'0'));
}

QString frenchFullDate(const QDate& date) {
    if (!date.isValid()) return {};
    // QDate numbers the days from Monday (1) to Sunday (7).
    static const std::array<QString, 7> days{QStringLiteral("lundi"),    QStringLiteral("mardi"),
                                             QStringLiteral("mercredi"), QStringLiteral("jeudi"),
                                             QStringLiteral("vendredi"), QStringLiteral("samedi"),
                                             QStringLiteral("dimanche")};
    return days[static_cast<std::size_t>(date.dayOfWeek() - 1)] + u' ' + frenchLongDate(date);
}

} // namespace zorv
