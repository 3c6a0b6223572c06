#include "image.h"

#include "mouse_pointer.h"

#include <QImageReader>
#include <QMouseEvent>

namespace zorv {

Image::Image(QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setContentsMargins(0, 0, 0, 0);
    setScaledContents(false);
    resize(0, 0);
}

void Image::setPicture(const QPixmap& picture) {
    picture_ = picture;
    setPixmap(picture);
    resize(picture.size());
}

bool Image::loadPicture(const QString& path) {
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull()) return false;
    setPicture(QPixmap::fromImage(image));
    return true;
}

void Image::setMousePointer(int pointer) {
    pointer_ = pointer;
    applyMousePointer(this, pointer);
}

void Image::mousePressEvent(QMouseEvent* event) {
    click_.pressed();
    QLabel::mousePressEvent(event);
}

void Image::mouseDoubleClickEvent(QMouseEvent* event) {
    click_.doubleClicked();
    event->accept();
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
    if (click_.released(*event, size())) emit clicked();
    QLabel::mouseReleaseEvent(event);
}

} // namespace zorv
