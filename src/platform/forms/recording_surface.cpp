#include "recording_surface.h"

#include "common/resume.h"

#include <charconv>
#include <cmath>

namespace zorv {

namespace {

constexpr double kTwipsPerPixel = 15.0;

void requireFinite(double v) {
    if (!std::isfinite(v)) throw StepError("not a coordinate");
}

QString lineKind(InterfaceSurface::LineStyle kind) {
    switch (kind) {
    case InterfaceSurface::LineStyle::Outline:
        return QStringLiteral("box");
    case InterfaceSurface::LineStyle::Filled:
        return QStringLiteral("fill");
    case InterfaceSurface::LineStyle::Segment:
        break;
    }
    return QStringLiteral("segment");
}

} // namespace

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

RecordingSurface::RecordingSurface(const QString& name, TraceLog& log, double scaleWidth,
                                   double heightPixels)
    : name_(name), log_(log), scaleWidth_(scaleWidth), width_(scaleWidth / kTwipsPerPixel),
      height_(heightPixels) {}

void RecordingSurface::setCurrentX(double x) {
    requireFinite(x);
    x_ = x;
}

void RecordingSurface::setCurrentY(double y) {
    requireFinite(y);
    y_ = y;
}

void RecordingSurface::setFontSize(double points) {
    if (!std::isfinite(points) || points <= 0 || points > 2048) throw StepError("font size");
    font_.size = points;
}

void RecordingSurface::setFontName(const QString& name) {
    if (name.trimmed().isEmpty()) throw StepError("font name");
    font_.name = name;
}

void RecordingSurface::setDrawWidth(int pixels) {
    if (pixels < 1 || pixels > 32767) throw StepError("draw width");
    drawWidth_ = pixels;
}

void RecordingSurface::setDrawMode(int mode) {
    if (mode < 1 || mode > 16) throw StepError("draw mode");
    drawMode_ = mode;
}

void RecordingSurface::setHeight(double h) {
    if (!std::isfinite(h) || h < 0 || h > 32767) throw StepError("height");
    height_ = h;
    log_.add(QStringLiteral("height surface=%1 px=%2").arg(name_, traceNumber(h)));
}

void RecordingSurface::setWidth(double w) {
    if (!std::isfinite(w) || w < 0 || w > 32767) throw StepError("width");
    width_ = w;
    scaleWidth_ = w * kTwipsPerPixel;
}

double RecordingSurface::textWidth(const QString& text) {
    return 10.0 * font_.size * static_cast<double>(text.toUcs4().size());
}

double RecordingSurface::textHeight(const QString&) {
    return 24.0 * font_.size;
}

void RecordingSurface::print(const QString& text, bool lineEnd) {
    log_.add(QStringLiteral("print x=%1 y=%2 text=%3 font=%4 size=%5 bold=%6 italic=%7 "
                            "underline=%8 color=%9")
                 .arg(traceTwips(x_), traceTwips(y_), traceText(text), traceText(font_.name),
                      traceNumber(font_.size), QString::number(font_.bold),
                      QString::number(font_.italic), QString::number(font_.underline),
                      traceColour(foreColor_)));
    if (lineEnd) {
        y_ += textHeight(text);
        x_ = 0;
    } else {
        x_ += textWidth(text);
    }
}

void RecordingSurface::line(double x1, double y1, double x2, double y2, Colour colour,
                            LineStyle kind) {
    for (double v : {x1, y1, x2, y2})
        requireFinite(v);
    log_.add(QStringLiteral("line kind=%1 x1=%2 y1=%3 x2=%4 y2=%5 color=%6 width=%7 mode=%8")
                 .arg(lineKind(kind), traceTwips(x1), traceTwips(y1), traceTwips(x2),
                      traceTwips(y2), traceColour(colour), QString::number(drawWidth_),
                      QString::number(drawMode_)));
    x_ = x2;
    y_ = y2;
}

void RecordingSurface::paintPicture(const QImage& picture, const QString& source, double x,
                                    double y, double w, double h) {
    for (double v : {x, y, w, h})
        requireFinite(v);
    if (picture.isNull()) throw StepError("no picture");
    const double wt = w < 0 ? picture.width() * kTwipsPerPixel : w;
    const double ht = h < 0 ? picture.height() * kTwipsPerPixel : h;
    log_.add(
        QStringLiteral("picture x=%1 y=%2 w=%3 h=%4 src=%5")
            .arg(traceTwips(x), traceTwips(y), traceTwips(wt), traceTwips(ht), traceText(source)));
}

void RecordingSurface::cls() {
    log_.add(QStringLiteral("cls"));
    x_ = 0;
    y_ = 0;
}

void RecordingSurface::refresh() {
    log_.add(QStringLiteral("refresh"));
}

} // namespace zorv
