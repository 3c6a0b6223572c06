#include "progress_bar.h"

#include "common/resume.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace zorv {

namespace {
constexpr int kBorder = 2; // the sunken edge, pixels
constexpr int kGap = 2;    // between two chunks
const QColor kChunk(0, 0, 128);
} // namespace

ProgressBar::ProgressBar(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ProgressBar::setMin(int v) {
    if (v >= max_) throw StepError("invalid property value");
    min_ = v;
    value_ = std::max(value_, min_);
    redrawIfMoved();
}

void ProgressBar::setMax(int v) {
    if (v <= min_) throw StepError("invalid property value");
    max_ = v;
    value_ = std::min(value_, max_);
    redrawIfMoved();
}

void ProgressBar::setValue(int v) {
    if (v < min_ || v > max_) throw StepError("invalid property value");
    value_ = v;
    redrawIfMoved();
}

int ProgressBar::chunkStep() const {
    // Chunks about two thirds as wide as the strip is high.
    return std::max(2, (height() - 2 * kBorder) * 2 / 3) + kGap;
}

int ProgressBar::chunks() const {
    const int inner = std::max(0, width() - 2 * kBorder);
    const long long filled =
        static_cast<long long>(value_ - min_) * inner / std::max(1, max_ - min_);
    // A chunk shows once the value reaches its far edge.
    return static_cast<int>((filled + kGap) / chunkStep());
}

void ProgressBar::redrawIfMoved() {
    const int c = chunks();
    if (c == drawn_) return;
    // Only the chunks that appear or go are drawn again, once the whole bar has been drawn.
    const int step = chunkStep();
    const int from = std::min(c, drawn_), to = std::max(c, drawn_);
    drawn_ = c;
    if (!isVisible()) return;
    if (wholeDrawn_)
        repaint(kBorder + from * step, 0, (to - from) * step, height());
    else
        repaint();
}

void ProgressBar::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    wholeDrawn_ = false;
}

void ProgressBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    drawn_ = chunks();
}

void ProgressBar::paintEvent(QPaintEvent* event) {
    if (event->rect().contains(rect())) wholeDrawn_ = true;
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, palette().color(QPalette::Button));
    // Sunken edge: grey and black above and left, white and light grey below and right.
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(Qt::white);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    const int step = chunkStep();
    const int top = kBorder, h = r.height() - 2 * kBorder;
    for (int i = 0; i < drawn_; ++i)
        p.fillRect(kBorder + i * step, top, step - kGap, h, kChunk);
}

} // namespace zorv
