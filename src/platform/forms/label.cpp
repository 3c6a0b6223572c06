#include "label.h"

#include "mouse_pointer.h"

#include <QMouseEvent>

namespace zorv {

Label::Label(QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setTextFormat(Qt::PlainText);
    setMouseTracking(true);
    setMargin(0);
    setIndent(0);
    setContentsMargins(0, 0, 0, 0);
}

void Label::setCaption(const QString& caption) {
    setText(caption);
    adjustSize();
}

void Label::setMousePointer(int pointer) {
    pointer_ = pointer;
    applyMousePointer(this, pointer);
}

void Label::setForeColor(unsigned colour) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText,
               QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    setPalette(p);
}

void Label::setFontAndSize(const QFont& f) {
    setFont(f);
    adjustSize();
}

void Label::setFontSize(double points) {
    QFont f = font();
    f.setPointSizeF(points);
    setFontAndSize(f);
}

void Label::setFontName(const QString& name) {
    QFont f = font();
    f.setFamily(name);
    setFontAndSize(f);
}

void Label::setFontBold(bool on) {
    QFont f = font();
    f.setBold(on);
    setFontAndSize(f);
}

void Label::setFontItalic(bool on) {
    QFont f = font();
    f.setItalic(on);
    setFontAndSize(f);
}

void Label::setFontUnderline(bool on) {
    QFont f = font();
    f.setUnderline(on);
    setFontAndSize(f);
}

void Label::mousePressEvent(QMouseEvent* event) {
    click_.pressed();
    QLabel::mousePressEvent(event);
}

void Label::mouseDoubleClickEvent(QMouseEvent* event) {
    click_.doubleClicked();
    event->accept();
}

PropertyValue Label::legacyProperty(const QString& name, const std::vector<double>& args) {
    if (name == QLatin1String("Caption")) return PropertyValue::of(caption());
    if (name == QLatin1String("Tag")) return PropertyValue::of(tag);
    return ScriptedControl::legacyProperty(name, args);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    if (click_.released(*event, size())) emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void Label::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved();
    QLabel::mouseMoveEvent(event);
}

} // namespace zorv
