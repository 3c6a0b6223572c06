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
    case pointeur::Fleche:
        widget->setCursor(Qt::ArrowCursor);
        break;
    case pointeur::Sablier:
        widget->setCursor(Qt::WaitCursor);
        break;
    case pointeur::Lien:
        widget->setCursor(customPointer() ? *customPointer() : QCursor(Qt::PointingHandCursor));
        break;
    default:
        widget->unsetCursor();
        break;
    }
    widget->setProperty("mousePointer", pointer);
}

} // namespace zorv
