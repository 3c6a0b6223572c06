#include "picture_box.h"

#include "common/resume.h"

#include <QMouseEvent>
#include <QPaintEvent>

#include <cmath>

namespace zorv {

namespace {

constexpr int kDotsPerMetre96 = 3780; // 96 dpi

QImage screenImage(QSize size, Colour back) {
    QImage img(size, QImage::Format_RGB32);
    img.setDotsPerMeterX(kDotsPerMetre96);
    img.setDotsPerMeterY(kDotsPerMetre96);
    img.fill(QColor(redOf(back), greenOf(back), blueOf(back)));
    return img;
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
    image_ = screenImage(innerSize(), backColor_);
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
    if (image_.size() == want) return;
    endPainting();
    QImage next = screenImage(want, backColor_);
    if (!image_.isNull() && !next.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, image_);
    }
    image_ = std::move(next);
}

QPaintDevice* PictureBox::device() {
    syncImage();
    return &image_;
}

const QPaintDevice* PictureBox::measureDevice() const {
    static const QImage reference = screenImage(QSize(1, 1), 0);
    return &reference;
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
    image_.fill(QColor(redOf(backColor_), greenOf(backColor_), blueOf(backColor_)));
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
    image_ = screenImage(innerSize(), backColor_);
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
    return image_;
}

PropertyValue PictureBox::legacyProperty(const QString& name, const std::vector<double>& args) {
    if (name == QLatin1String("Point")) return shownPixel(*this, args);
    return ScriptedControl::legacyProperty(name, args);
}

void PictureBox::paintEvent(QPaintEvent*) {
    updatePending_ = false;
    endPainting();
    syncImage();
    QPainter p(this);
    const int b = borderStyle_ ? 1 : 0;
    p.drawImage(b, b, image_);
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
