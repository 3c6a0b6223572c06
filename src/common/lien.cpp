#include "lien.h"

#include "numbers.h"

namespace zorv {

double CodeLien::nombre(QStringView code) {
    QStringView digits = code.size() > 3 ? code.right(3) : code;
    return leadingNumber(digits.toUtf8().toStdString());
}

QString CodeLien::codePage(qint32 numero) {
    QString digits = QString::number(qAbs(static_cast<qint64>(numero))).rightJustified(3, u'0');
    return QStringLiteral("PAG") + (numero < 0 ? QStringLiteral("-") : QString()) + digits;
}

} // namespace zorv
