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

} // namespace zorv
