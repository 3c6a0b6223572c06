#pragma once
// The trace the recording implementations write: one line per outward effect, in call order.
// Line format: a word naming the effect, then key=value fields separated by one blank; twips
// as whole numbers (halves to even), colours as #rrggbb, texts as JSON strings.
#include "common/palette.h"

#include <QString>
#include <QStringList>

namespace zorv {

// One trace shared by every surface (and control) of a rendering, in call order. A damaged
// page can make millions of calls: past kMaxLines the trace keeps one line saying it stopped.
class TraceLog {
public:
    static constexpr qsizetype kMaxLines = 1000000;
    explicit TraceLog(qsizetype maxLines = kMaxLines) : max_(maxLines) {}
    void add(const QString& line);
    const QStringList& lines() const { return lines_; }
    QString text() const; // every line followed by "\n"
    void clear() { lines_.clear(); }

private:
    QStringList lines_;
    qsizetype max_;
};

// Field values of trace lines.
QString traceTwips(double twips);    // whole number, halves to even
QString traceNumber(double value);   // shortest exact form ("10", "9.75")
QString traceColour(Colour c);       // "#rrggbb"
QString traceText(const QString& s); // JSON string, quotes included

} // namespace zorv
