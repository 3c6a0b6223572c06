#include "kept_drawing.h"

#include <algorithm>
#include <cstring>

namespace zorv {

namespace {

constexpr int kDotsPerMetre96 = 3780; // 96 dpi

void release(void* info) {
    delete static_cast<std::shared_ptr<uchar[]>*>(info);
}

// Pixels kept beyond what the drawing needs, at most: past this a far smaller drawing lets
// the rest go.
constexpr long long kMaxSpareBytes = 32LL << 20;

} // namespace

KeptDrawing::KeptDrawing(QSize size, QColor background) : waiting_(background) {
    allocate(size);
    image_ = over(size);
}

QImage KeptDrawing::over(QSize size) {
    if (size.isEmpty()) {
        QImage empty(size, QImage::Format_RGB32);
        empty.setDotsPerMeterX(kDotsPerMetre96);
        empty.setDotsPerMeterY(kDotsPerMetre96);
        return empty;
    }
    QImage image(pixels_.get(), size.width(), size.height(), stride_, QImage::Format_RGB32,
                 &release, new std::shared_ptr<uchar[]>(pixels_));
    image.setDotsPerMeterX(kDotsPerMetre96);
    image.setDotsPerMeterY(kDotsPerMetre96);
    return image;
}

void KeptDrawing::allocate(QSize capacity) {
    capacity_ = capacity.expandedTo(QSize(1, 1));
    stride_ = static_cast<qsizetype>(capacity_.width()) * 4;
    // Left as they come: every pixel is painted before it is shown.
    pixels_.reset(new uchar[static_cast<std::size_t>(stride_) * capacity_.height()]);
}

// The image is over our pixels and nobody else holds it.
bool KeptDrawing::ours() const {
    return image_.isNull() || image_.size().isEmpty() ||
           (image_.constBits() == pixels_.get() && image_.isDetached());
}

void KeptDrawing::reallocate(QSize capacity, QSize size) {
    const QImage held = image_; // keeps the old pixels while they are copied
    allocate(capacity);
    image_ = over(size);
    const int w = std::min(held.width(), size.width());
    ready_ = std::min({ready_, held.height(), size.height()});
    for (int y = 0; y < ready_; ++y)
        std::memcpy(image_.scanLine(y), held.constScanLine(y), static_cast<std::size_t>(w) * 4);
}

void KeptDrawing::ownPixels() {
    if (!ours()) reallocate(capacity_.expandedTo(image_.size()), image_.size());
}

QImage& KeptDrawing::image() {
    ownPixels();
    return image_;
}

void KeptDrawing::ready(int rows) {
    rows = std::min(rows, image_.height());
    if (rows <= ready_) return;
    paint(QRect(0, ready_, image_.width(), rows - ready_), waiting_);
    ready_ = rows;
}

const QImage& KeptDrawing::shown() {
    ownPixels();
    ready(image_.height());
    return image_;
}

void KeptDrawing::paint(QRect area, QColor colour) {
    area &= QRect(QPoint(0, 0), image_.size());
    if (area.isEmpty()) return;
    // Qt's own filling, on an image over just that area.
    QImage part(image_.scanLine(area.top()) + 4 * area.left(), area.width(), area.height(), stride_,
                QImage::Format_RGB32);
    part.fill(colour);
}

void KeptDrawing::resize(QSize size, QColor background) {
    const QSize old = image_.size();
    if (size == old) return;
    ownPixels();
    // Rows waiting in another colour than the one gained are painted first.
    if (size.height() > old.height() && ready_ < old.height() && waiting_ != background)
        ready(old.height());
    // Far less than many pixels hold (a very long page before a short one): they go, so that
    // a page once 30,000 pixels tall does not keep its pixels for the rest of the run.
    const long long held = 4LL * capacity_.width() * capacity_.height();
    const bool wasteful = held > kMaxSpareBytes && 16LL * size.width() * size.height() < held;
    if (size.width() > capacity_.width() || size.height() > capacity_.height())
        // Room for this size, and for some growth beyond it.
        reallocate(QSize(std::max(size.width(), capacity_.width()),
                         std::max(size.height(), capacity_.height() + capacity_.height() / 2)),
                   size);
    else if (wasteful && !size.isEmpty())
        reallocate(QSize(size.width(), size.height() + size.height() / 2), size);
    else
        image_ = over(size);
    ready_ = std::min(ready_, size.height());
    // What the drawing gains is background: the columns beside the rows already painted,
    // and the rows below, which wait.
    paint(QRect(old.width(), 0, size.width() - old.width(), ready_), background);
    if (size.height() > old.height()) waiting_ = background;
}

void KeptDrawing::fill(QColor colour) {
    ownPixels();
    ready_ = 0;
    waiting_ = colour;
}

} // namespace zorv
