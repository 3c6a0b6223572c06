#include "frame.h"

namespace zorv {

Frame::Frame(QWidget* parent) : QGroupBox(parent) {
    setMouseTracking(true);
    setAutoFillBackground(true);
    setBorderStyle(1);
}

void Frame::setBorderStyle(int style) {
    border_ = style;
    setFlat(style == 0);
    setStyleSheet(style == 0 ? QStringLiteral("QGroupBox { border: none; margin: 0; padding: 0; }")
                             : QString());
}

void Frame::setBackColor(unsigned colour) {
    QPalette p = palette();
    p.setColor(QPalette::Window,
               QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    setPalette(p);
}

PropertyValue Frame::legacyProperty(const QString& name, const std::vector<double>& args) {
    if (name == QLatin1String("Caption")) return PropertyValue::of(title());
    return ScriptedControl::legacyProperty(name, args);
}

void Frame::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved();
    QGroupBox::mouseMoveEvent(event);
}

} // namespace zorv
