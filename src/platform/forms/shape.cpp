#include "shape.h"

#include <QPainter>

namespace zorv {

Shape::Shape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setFillColor(Colour c) {
    fill_ = c & 0xFFFFFF;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(redOf(fill_), greenOf(fill_), blueOf(fill_)));
}

} // namespace zorv
