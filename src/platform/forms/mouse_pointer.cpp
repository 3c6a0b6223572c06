#include "mouse_pointer.h"

#include <QWidget>

namespace zorv {

void applyMousePointer(QWidget* widget, int pointer) {
    switch (pointer) {
    case pointeur::Fleche:
        widget->setCursor(Qt::ArrowCursor);
        break;
    case pointeur::Sablier:
        widget->setCursor(Qt::WaitCursor);
        break;
    case pointeur::Lien:
        widget->setCursor(Qt::PointingHandCursor);
        break;
    default:
        widget->unsetCursor();
        break;
    }
    widget->setProperty("mousePointer", pointer);
}

} // namespace zorv
