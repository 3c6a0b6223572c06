#include "screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace zorv {

double DisplayScreen::width() const {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() * twipsPerPixelX() : 0;
}

double DisplayScreen::height() const {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().height() * twipsPerPixelY() : 0;
}

} // namespace zorv
