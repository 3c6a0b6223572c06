#include "painter_surface.h"

#include "common/resume.h"

#include <algorithm>
#include <cmath>

namespace zorv {

namespace {

QColor qtColour(Colour c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

// Graphics land on whole device dots, as the platform's drawing calls do.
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

void PainterSurface::fontChanged() {
    pictogram_ = isPictogramFace(font().name);
    fontDirty_ = true;
}

const QFont& PainterSurface::qtFontNow() {
    return resolve().font;
}

const PainterSurface::ResolvedFont& PainterSurface::resolve() {
    if (!fontDirty_ && current_) return *current_;
    const SurfaceFont& wanted = font();
    const auto same = [&](const ResolvedFont& r) {
        return r.surfaceFont.size == wanted.size && r.surfaceFont.bold == wanted.bold &&
               r.surfaceFont.italic == wanted.italic &&
               r.surfaceFont.underline == wanted.underline &&
               r.surfaceFont.name.compare(wanted.name, Qt::CaseInsensitive) == 0;
    };
    auto it = std::find_if(resolved_.begin(), resolved_.end(), same);
    if (it == resolved_.end()) {
        if (resolved_.size() >= 32) resolved_.clear();
        const QFont font = qtFont(wanted);
        const QPaintDevice* device = measureDevice();
        resolved_.push_back({wanted,
                             font,
                             QFontMetricsF(font, device),
                             lineMetrics(wanted, device->logicalDpiY()),
                             {}});
        it = resolved_.end() - 1;
    }
    current_ = &*it;
    fontDirty_ = false;
    return *current_;
}

double PainterSurface::textWidth(const QString& text) {
    if (text.isEmpty()) return 0;
    const ResolvedFont& f = resolve();
    auto it = f.widths.constFind(text);
    if (it == f.widths.cend()) {
        // Bounded: a long page of words seen once does not keep them all.
        if (f.widths.size() >= 1024) f.widths.clear();
        it = f.widths.insert(text, f.metrics.horizontalAdvance(shown(text)));
    }
    return *it * twipsPerDotX();
}

double PainterSurface::textHeight(const QString&) {
    return resolve().line.height * twipsPerDotY();
}

QPainter& PainterSurface::painter() {
    if (!painter_.isActive()) {
        painter_.begin(device());
        painterFontSet_ = false;
    }
    return painter_;
}

bool PainterSurface::endPainting() {
    return painter_.isActive() && painter_.end();
}

void PainterSurface::draw(const DrawOp& op) {
    execute(op);
}

void PainterSurface::execute(const DrawOp& op) {
    QPainter& p = painter();
    p.setCompositionMode(op.mask ? maskComposition() : QPainter::CompositionMode_SourceOver);
    switch (op.kind) {
    case DrawOp::Kind::Text:
        // Setting a font resolves it against the device: only when it changed.
        if (!painterFontSet_ || !op.font.isCopyOf(painterFont_)) {
            p.setFont(op.font);
            painterFont_ = op.font;
            painterFontSet_ = true;
        }
        p.setPen(op.colour);
        p.drawText(op.a, op.text);
        break;
    case DrawOp::Kind::Fill: {
        // A filled box covers both corners' dots, so a box of no height is still one row;
        // like the outline the platform drew round it, a wider pen grows it on every side
        // (on paper, where lines are 3 dots wide, gradient steps then meet without gaps).
        const double grow = op.width > 1 ? (op.width - 1) / 2.0 : 0.0;
        p.fillRect(QRectF(op.a, op.b).normalized().adjusted(-grow, -grow, 1 + grow, 1 + grow),
                   op.colour);
        break;
    }
    case DrawOp::Kind::Segment:
    case DrawOp::Kind::Box: {
        QPen pen(op.colour);
        pen.setWidth(op.width);
        pen.setCapStyle(op.width > 1 ? Qt::RoundCap : Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        if (op.kind == DrawOp::Kind::Box)
            p.drawRect(QRectF(op.a, op.b).normalized());
        else
            p.drawLine(op.a, op.b);
        break;
    }
    case DrawOp::Kind::Picture:
        p.drawImage(op.target, op.picture);
        break;
    }
}

void PainterSurface::print(const QString& text, bool lineEnd) {
    const double width = textWidth(text);
    if (!text.isEmpty()) {
        DrawOp op;
        op.kind = DrawOp::Kind::Text;
        const ResolvedFont& f = resolve();
        // The baseline lies the face's own ascent below the pen, on a whole dot: text and a
        // label placed at the same pen share it.
        op.a = QPointF(dotX(currentX()), std::round(dotY(currentY())) + f.line.ascent);
        op.colour = qtColour(foreColor());
        op.text = shown(text);
        op.font = f.font;
        draw(op);
        drawn();
    }
    if (lineEnd)
        movePen(0, currentY() + textHeight(text));
    else
        movePen(currentX() + width, currentY());
}

void PainterSurface::line(double x1, double y1, double x2, double y2, Colour colour,
                          LineStyle kind) {
    for (double v : {x1, y1, x2, y2})
        requireFinite(v);
    DrawOp op;
    op.kind = kind == LineStyle::Filled    ? DrawOp::Kind::Fill
              : kind == LineStyle::Outline ? DrawOp::Kind::Box
                                           : DrawOp::Kind::Segment;
    op.a = QPointF(snap(dotX(x1)), snap(dotY(y1)));
    op.b = QPointF(snap(dotX(x2)), snap(dotY(y2)));
    op.colour = qtColour(colour);
    op.width = drawWidth();
    op.mask = drawMode() == 9;
    draw(op);
    movePen(x2, y2);
    drawn();
}

void PainterSurface::paintPicture(const QImage& picture, const QString&, double x, double y,
                                  double w, double h) {
    for (double v : {x, y, w, h})
        requireFinite(v);
    if (picture.isNull()) throw StepError("no picture");
    const double wt = w < 0 ? picture.width() * kTwipsPerPicturePixel : w;
    const double ht = h < 0 ? picture.height() * kTwipsPerPicturePixel : h;
    DrawOp op;
    op.kind = DrawOp::Kind::Picture;
    op.picture = picture;
    op.target = QRectF(dotX(x), dotY(y), wt / twipsPerDotX(), ht / twipsPerDotY());
    draw(op);
    drawn();
}

} // namespace zorv
