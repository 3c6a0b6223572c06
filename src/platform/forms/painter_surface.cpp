#include "painter_surface.h"

#include "common/resume.h"
#include "platform/forms/faces.h"

#include <cmath>

namespace zorv {

namespace {

QColor qtColour(Couleur c) {
    return QColor(rougeDe(c), vertDe(c), bleuDe(c));
}

// Graphics land on whole device dots, as the legacy drawing calls did.
double snap(double dots) {
    return std::floor(dots + 0.5);
}

void requireFinite(double v) {
    if (!std::isfinite(v)) throw StepError("not a coordinate");
}

// Pictures are measured in screen pixels of 15 twips.
constexpr double kTwipsPerPicturePixel = 15.0;

} // namespace

PainterSurface::PainterSurface() = default;

PainterSurface::~PainterSurface() {
    // The subclass ends painting before its device goes; this only guards the order.
    if (painter_.isActive()) painter_.end();
}

void PainterSurface::setCurrentX(double x) {
    requireFinite(x);
    x_ = x;
}

void PainterSurface::setCurrentY(double y) {
    requireFinite(y);
    y_ = y;
}

void PainterSurface::setForeColor(Couleur c) {
    foreColor_ = c & 0xFFFFFF;
}

void PainterSurface::setFontSize(double points) {
    if (!std::isfinite(points) || points <= 0 || points > 2048) throw StepError("font size");
    police_.size = points;
    fontChanged();
}

void PainterSurface::setFontName(const QString& name) {
    if (name.trimmed().isEmpty()) throw StepError("font name");
    police_.name = name;
    fontChanged();
}

void PainterSurface::setFontBold(bool on) {
    police_.bold = on;
    fontChanged();
}

void PainterSurface::setFontItalic(bool on) {
    police_.italic = on;
    fontChanged();
}

void PainterSurface::setFontUnderline(bool on) {
    police_.underline = on;
    fontChanged();
}

void PainterSurface::setDrawWidth(int pixels) {
    if (pixels < 1 || pixels > 32767) throw StepError("draw width");
    drawWidth_ = pixels;
}

void PainterSurface::setDrawMode(int mode) {
    if (mode < 1 || mode > 16) throw StepError("draw mode");
    drawMode_ = mode;
}

void PainterSurface::fontChanged() {
    fontDirty_ = true;
    painterFontDirty_ = true;
}

const QFont& PainterSurface::qtFontNow() {
    metrics();
    return font_;
}

const QFontMetricsF& PainterSurface::metrics() {
    if (fontDirty_ || !metrics_) {
        font_ = qtFont(police_);
        metrics_.emplace(font_, measureDevice());
        fontDirty_ = false;
    }
    return *metrics_;
}

double PainterSurface::textWidth(const QString& text) {
    if (text.isEmpty()) return 0;
    return metrics().horizontalAdvance(drawableText(police_.name, text)) * twipsPerDotX();
}

double PainterSurface::textHeight(const QString&) {
    return metrics().height() * twipsPerDotY();
}

QPainter& PainterSurface::painter() {
    if (!painter_.isActive()) {
        painter_.begin(device());
        painterFontDirty_ = true;
    }
    return painter_;
}

void PainterSurface::endPainting() {
    if (painter_.isActive()) painter_.end();
}

void PainterSurface::applyMode(QPainter& p) {
    p.setCompositionMode(drawMode_ == 9 ? maskComposition() : QPainter::CompositionMode_SourceOver);
}

void PainterSurface::print(const QString& text, bool lineEnd) {
    const double width = textWidth(text);
    if (!text.isEmpty()) {
        const QFontMetricsF& m = metrics();
        QPainter& p = painter();
        if (painterFontDirty_) {
            p.setFont(font_);
            painterFontDirty_ = false;
        }
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setPen(qtColour(foreColor_));
        p.drawText(QPointF(dotX(x_), dotY(y_) + m.ascent()), drawableText(police_.name, text));
        drawn();
    }
    if (lineEnd) {
        y_ += textHeight(text);
        x_ = 0;
    } else {
        x_ += width;
    }
}

void PainterSurface::line(double x1, double y1, double x2, double y2, Couleur colour,
                          TraitLigne kind) {
    for (double v : {x1, y1, x2, y2})
        requireFinite(v);
    QPainter& p = painter();
    applyMode(p);
    const QPointF a(snap(dotX(x1)), snap(dotY(y1)));
    const QPointF b(snap(dotX(x2)), snap(dotY(y2)));
    const QColor c = qtColour(colour);
    if (kind == TraitLigne::Plein) {
        // A filled box covers both corners' dots, so a box of no height is still one row.
        const QRectF r = QRectF(a, b).normalized().adjusted(0, 0, 1, 1);
        p.fillRect(r, c);
    } else {
        QPen pen(c);
        pen.setWidth(drawWidth_);
        pen.setCapStyle(drawWidth_ > 1 ? Qt::RoundCap : Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        if (kind == TraitLigne::Cadre)
            p.drawRect(QRectF(a, b).normalized());
        else
            p.drawLine(a, b);
    }
    x_ = x2;
    y_ = y2;
    drawn();
}

void PainterSurface::paintPicture(const QImage& picture, const QString&, double x, double y,
                                  double w, double h) {
    for (double v : {x, y, w, h})
        requireFinite(v);
    if (picture.isNull()) throw StepError("no picture");
    const double wt = w < 0 ? picture.width() * kTwipsPerPicturePixel : w;
    const double ht = h < 0 ? picture.height() * kTwipsPerPicturePixel : h;
    QPainter& p = painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(QRectF(dotX(x), dotY(y), wt / twipsPerDotX(), ht / twipsPerDotY()), picture);
    drawn();
}

} // namespace zorv
