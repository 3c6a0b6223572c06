#include "mouse_pointer.h"

#include <QCursor>
#include <QWidget>

#include <optional>

namespace zorv {

namespace {

std::optional<QCursor>& customPointer() {
    static std::optional<QCursor> cursor;
    return cursor;
}

} // namespace

void setCustomPointer(const QCursor& cursor) {
    customPointer() = cursor;
}

void applyMousePointer(QWidget* widget, int pointer) {
    switch (pointer) {
    case pointers::Arrow:
        widget->setCursor(Qt::ArrowCursor);
        break;
    case pointers::Hourglass:
        widget->setCursor(Qt::WaitCursor);
        break;
    case pointers::Link:
        widget->setCursor(customPointer() ? *customPointer() : QCursor(Qt::PointingHandCursor));
        break;
    default:
        widget->unsetCursor();
        break;
    }
    widget->setProperty("mousePointer", pointer);
}

} // namespace zorv
