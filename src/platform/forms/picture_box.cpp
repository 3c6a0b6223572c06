#include "picture_box.h"

#include "common/resume.h"

#include <QMouseEvent>
#include <QPaintEvent>

#include <cmath>

namespace zorv {

namespace {

QColor qtColour(Colour c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

int pixelsOf(double v) {
    if (!std::isfinite(v)) throw StepError("not a size");
    const double r = std::nearbyint(v); // halves to even
    if (r < -PictureBox::kMaxSide || r > PictureBox::kMaxSide) throw StepError("size");
    return static_cast<int>(r);
}

} // namespace

PictureBox::PictureBox(const QString& name, QWidget* parent) : QWidget(parent), name_(name) {
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    kept_ = std::make_unique<KeptDrawing>(innerSize(), qtColour(backColor_));
}

PictureBox::~PictureBox() {
    endPainting();
}

QSize PictureBox::innerSize() const {
    const int b = borderStyle_ ? 1 : 0;
    return QSize(std::max(0, QWidget::width() - 2 * b), std::max(0, QWidget::height() - 2 * b));
}

void PictureBox::syncImage() {
    const QSize want = innerSize();
    if (kept_->size() == want) return;
    endPainting();
    kept_->resize(want, qtColour(backColor_));
}

QPaintDevice* PictureBox::device() {
    syncImage();
    return &kept_->image();
}

void PictureBox::draw(const DrawOp& op) {
    // The rows the call can reach hold their background first.
    double bottom = 0;
    switch (op.kind) {
    case DrawOp::Kind::Text: {
        const double size =
            op.font.pixelSize() > 0 ? op.font.pixelSize() : op.font.pointSizeF() * 96 / 72;
        bottom = op.a.y() + 2 * size + 2;
        break;
    }
    case DrawOp::Kind::Picture:
        bottom = op.target.normalized().bottom() + 1;
        break;
    default:
        bottom = std::max(op.a.y(), op.b.y()) + op.width + 1;
    }
    device(); // the pixels are the box's own before any is touched
    kept_->ready(std::isfinite(bottom) ? static_cast<int>(std::min(bottom, 1e9)) + 1
                                       : kept_->size().height());
    PainterSurface::draw(op);
}

const QPaintDevice* PictureBox::measureDevice() const {
    static KeptDrawing reference(QSize(1, 1), Qt::black);
    return &reference.shown();
}

void PictureBox::drawn() {
    if (!updatePending_) {
        updatePending_ = true;
        update();
    }
}

double PictureBox::scaleWidth() const {
    return innerSize().width() * kTwipsPerPixel;
}
double PictureBox::scaleHeight() const {
    return innerSize().height() * kTwipsPerPixel;
}

void PictureBox::resizeOuter(int w, int h) {
    if (w < 0 || h < 0) throw StepError("negative size");
    endPainting();
    resize(w, h);
    syncImage();
}

void PictureBox::setHeight(double h) {
    resizeOuter(QWidget::width(), pixelsOf(h));
}
void PictureBox::setWidth(double w) {
    resizeOuter(pixelsOf(w), QWidget::height());
}
void PictureBox::setLeft(double x) {
    move(pixelsOf(x), QWidget::y());
}
void PictureBox::setTop(double y) {
    move(QWidget::x(), pixelsOf(y));
}

void PictureBox::cls() {
    endPainting();
    syncImage();
    kept_->fill(qtColour(backColor_));
    movePen(0, 0);
    drawn();
}

void PictureBox::refresh() {
    endPainting();
    updatePending_ = false;
    if (isVisible()) repaint();
}

void PictureBox::setBackColor(Colour c) {
    backColor_ = c & 0xFFFFFF;
    endPainting();
    syncImage();
    kept_->fill(qtColour(backColor_));
    drawn();
}

void PictureBox::setBorderStyle(int style) {
    if (style != 0 && style != 1) throw StepError("border style");
    if (style == borderStyle_) return;
    borderStyle_ = style;
    syncImage();
    update();
}

const QImage& PictureBox::image() {
    endPainting();
    syncImage();
    return kept_->shown();
}

PropertyValue PictureBox::legacyProperty(const QString& name, const std::vector<double>& args) {
    if (name == QLatin1String("Point")) return shownPixel(*this, args);
    return ScriptedControl::legacyProperty(name, args);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    updatePending_ = false;
    endPainting();
    syncImage();
    QPainter p(this);
    const int b = borderStyle_ ? 1 : 0;
    // Only the rows exposed need be ready.
    kept_->image();
    kept_->ready(event->rect().bottom() + 1 - b);
    p.setClipRect(event->rect());
    p.drawImage(b, b, kept_->image());
    if (b) {
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(0, 0, QWidget::width() - 1, QWidget::height() - 1));
    }
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    const int b = borderStyle_ ? 1 : 0;
    const QPointF p = event->position() - QPointF(b, b);
    emit mouseMoved(event->buttons(), event->modifiers(), p.x() * kTwipsPerPixel,
                    p.y() * kTwipsPerPixel);
    QWidget::mouseMoveEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

} // namespace zorv
