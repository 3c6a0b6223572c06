#pragma once
// Link codes: six characters, a three-letter prefix compared case-sensitively and a number
// read from the last three characters.
#include <QString>
#include <QStringView>

namespace zorv {

struct CodeLien {
    // True when the code begins with the prefix, compared exactly.
    static bool hasPrefix(QStringView code, QStringView prefix) {
        return code.startsWith(prefix, Qt::CaseSensitive);
    }
    // Leading number of the last three characters (the whole code when shorter); callers
    // store it in the field width their prefix names, which rounds it and may overflow.
    static double number(QStringView code);
    // "PAG" and the page number with at least three digits ('PAG007', 'PAG1234').
    static QString pageCode(qint32 number);
};

} // namespace zorv
