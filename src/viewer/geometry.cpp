// The window's geometry: on screens wider than 810 pixels it is held at 800 x 600 pixels,
// centred; elsewhere only a window in the normal state is held at that size.
#include "multim.h"

#include "platform/forms/screen.h"

namespace zorv {

void Multim::keepGeometry(bool centre) {
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        setWindowState(Qt::WindowNoState);
    // The size is the whole window's, its frame included.
    const QSize frame = frameGeometry().size() - size();
    const QSize wanted(800 - frame.width(), 600 - frame.height());
    if (size() != wanted) resize(wanted);
    if (centre) {
        const Screen& e = services_.screen;
        const QPoint corner(static_cast<int>((e.width() / e.twipsPerPixelX() - 800) / 2),
                            static_cast<int>((e.height() / e.twipsPerPixelY() - 600) / 2));
        if (pos() != corner) move(corner);
    }
}

void Multim::Form_Resize() {
    if (resizing_) return; // the size changes below raise further resize events
    resizing_ = true;
    if (screenWidthPixels() > 810) {
        if (EtatEcran == 2)
            keepGeometry(true);
        else
            EtatEcran = 2;
    }
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        keepGeometry(false);
    resizing_ = false;
}

} // namespace zorv
