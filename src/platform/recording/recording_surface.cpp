#include "recording_surface.h"

#include "common/resume.h"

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

RecordingSurface::RecordingSurface(const QString& name, TraceLog& log, double scaleWidth,
                                   double heightPixels)
    : name_(name), log_(log), scaleWidth_(scaleWidth), width_(scaleWidth / kTwipsPerPixel),
      height_(heightPixels) {}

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
    return 10.0 * font().size * static_cast<double>(text.toUcs4().size());
}

double RecordingSurface::textHeight(const QString&) {
    return 24.0 * font().size;
}

void RecordingSurface::print(const QString& text, bool lineEnd) {
    log_.add(QStringLiteral("print x=%1 y=%2 text=%3 font=%4 size=%5 bold=%6 italic=%7 "
                            "underline=%8 color=%9")
                 .arg(traceTwips(currentX()), traceTwips(currentY()), traceText(text),
                      traceText(font().name), traceNumber(font().size),
                      QString::number(font().bold), QString::number(font().italic),
                      QString::number(font().underline), traceColour(foreColor())));
    if (lineEnd)
        movePen(0, currentY() + textHeight(text));
    else
        movePen(currentX() + textWidth(text), currentY());
}

void RecordingSurface::line(double x1, double y1, double x2, double y2, Colour colour,
                            LineStyle kind) {
    for (double v : {x1, y1, x2, y2})
        requireFinite(v);
    log_.add(QStringLiteral("line kind=%1 x1=%2 y1=%3 x2=%4 y2=%5 color=%6 width=%7 mode=%8")
                 .arg(lineKind(kind), traceTwips(x1), traceTwips(y1), traceTwips(x2),
                      traceTwips(y2), traceColour(colour), QString::number(drawWidth()),
                      QString::number(drawMode())));
    movePen(x2, y2);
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
    movePen(0, 0);
}

void RecordingSurface::refresh() {
    log_.add(QStringLiteral("refresh"));
}

} // namespace zorv
