#include "scroll_bar.h"

namespace zorv {

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
    setTracking(true); // value changes while dragging: the scroll event runs the same body
    connect(this, &QScrollBar::valueChanged, this, [this] { emit change(); });
}

} // namespace zorv
