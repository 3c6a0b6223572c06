#include "link_code.h"

#include "numbers.h"

namespace zorv {

double CodeLien::number(QStringView code) {
    QStringView digits = code.size() > 3 ? code.right(3) : code;
    return leadingNumber(digits.toUtf8().toStdString());
}

QString CodeLien::pageCode(qint32 number) {
    QString digits = QString::number(qAbs(static_cast<qint64>(number))).rightJustified(3, u'0');
    return QStringLiteral("PAG") + (number < 0 ? QStringLiteral("-") : QString()) + digits;
}

} // namespace zorv
