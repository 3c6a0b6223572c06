#include "image.h"

#include "mouse_pointer.h"
#include "picture_file.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

namespace zorv {

Image::Image(QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setContentsMargins(0, 0, 0, 0);
    setScaledContents(false);
    resize(0, 0);
}

void Image::setPicture(const QPixmap& picture, const QString& name) {
    // A link image is given the same picture of its list page after page.
    if (pending_.isNull() && !picture_.isNull() && picture.cacheKey() == picture_.cacheKey() &&
        name == pictureName_ && size() == size_)
        return;
    pending_ = QImage();
    picture_ = picture;
    pictureName_ = name;
    size_ = picture.size();
    setPixmap(picture);
    resize(size_);
}

void Image::setPicture(const QImage& picture, const QString& name) {
    if (isVisible()) {
        setPicture(QPixmap::fromImage(picture), name);
        return;
    }
    pending_ = picture;
    pictureName_ = name;
    size_ = picture.size();
    resize(size_);
}

void Image::showPending() const {
    if (pending_.isNull()) return;
    picture_ = QPixmap::fromImage(pending_);
    pending_ = QImage();
    const_cast<Image*>(this)->setPixmap(picture_);
}

const QPixmap& Image::picture() const {
    showPending();
    return picture_;
}

void Image::paintEvent(QPaintEvent* event) {
    // The picture at its own size, on a control of that size, enabled: it lies at the
    // control's corner, as the label it is would draw it, without asking its icon for it.
    if (isEnabled() && !picture_.isNull() && pending_.isNull() && size() == picture_.size() &&
        picture_.devicePixelRatio() == 1 && devicePixelRatio() == 1) {
        QPainter p(this);
        p.drawPixmap(0, 0, picture_);
        return;
    }
    QLabel::paintEvent(event);
}

void Image::showEvent(QShowEvent* event) {
    showPending();
    QLabel::showEvent(event);
}

bool Image::loadPicture(const QString& path) {
    // The formats and checks of every picture of the course: a cut file, or a PNG or SVG
    // under a picture's name, is no picture.
    const QImage image = readPicture(path);
    if (image.isNull()) return false;
    setPicture(image, QFileInfo(path).fileName());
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

PropertyValue Image::legacyProperty(const QString& name, const std::vector<double>& args) {
    if (name == QLatin1String("Picture")) return PropertyValue::of(pictureName_);
    if (name == QLatin1String("Tag")) return PropertyValue::of(tag);
    return ScriptedControl::legacyProperty(name, args);
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
    if (click_.released(*event, size())) emit clicked();
    QLabel::mouseReleaseEvent(event);
}

} // namespace zorv
