#include "trace_log.h"

#include <charconv>
#include <cmath>

namespace zorv {

void TraceLog::add(const QString& line) {
    if (lines_.size() < max_)
        lines_.append(line);
    else if (lines_.size() == max_)
        lines_.append(QStringLiteral("stopped lines=%1").arg(max_));
}

QString TraceLog::text() const {
    QString out;
    for (const QString& l : lines_) {
        out += l;
        out += QLatin1Char('\n');
    }
    return out;
}

QString traceTwips(double twips) {
    if (!std::isfinite(twips)) return QStringLiteral("nan");
    const double r = std::nearbyint(twips) + 0.0; // halves to even; no "-0"
    // Beyond the whole numbers of 64 bits, written out all the same.
    if (std::abs(r) >= 9e18) return QString::number(r, 'f', 0);
    return QString::number(static_cast<long long>(r));
}

QString traceNumber(double value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value + 0.0);
    return QString::fromLatin1(buf, res.ptr - buf);
}

QString traceColour(Colour c) {
    return QStringLiteral("#%1%2%3")
        .arg(redOf(c), 2, 16, QLatin1Char('0'))
        .arg(greenOf(c), 2, 16, QLatin1Char('0'))
        .arg(blueOf(c), 2, 16, QLatin1Char('0'));
}

QString traceText(const QString& s) {
    QString out;
    out.reserve(s.size() + 2);
    out += QLatin1Char('"');
    for (QChar c : s) {
        switch (c.unicode()) {
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

} // namespace zorv
