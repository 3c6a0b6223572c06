#include "search_words.h"

#include "common/blanks.h"

namespace zorv {

namespace {

bool isSeparator(QChar c) {
    switch (c.unicode()) {
    case u'+':
    case u'-':
    case u'*':
    case u'/':
    case u',':
    case u';':
    case u':':
    case u'.':
    case u'?':
    case u'#':
        return true;
    default:
        return false;
    }
}

// Scans positions 1 to length - 1 (the bound taken once, positions from 1); at two blanks the
// first goes and, above position 1, the scan steps back to look at the same place again.
void joinBlankRuns(QString& s) {
    const qsizetype bound = s.size() - 1;
    for (qsizetype i = 1; i <= bound; ++i) {
        if (i + 1 <= s.size() && s.at(i - 1) == u' ' && s.at(i) == u' ') {
            s.remove(i - 1, 1);
            if (i > 1) --i;
        }
    }
}

} // namespace

std::optional<QStringList> queryWords(const QString& query) {
    QString s = trimBlanks(query).toLower();
    if (s.size() < 2) return std::nullopt;
    for (QChar& c : s)
        if (isSeparator(c)) c = u' ';
    s = trimBlanks(s);
    if (s.size() < 2) return std::nullopt;
    joinBlankRuns(s);
    s = trimBlanks(s);
    if (s.size() < 2) return std::nullopt;
    return s.split(u' ');
}

} // namespace zorv
