// The window's geometry: on screens wider than 810 pixels it is held at 800 x 600 pixels,
// centred; elsewhere only a window in the normal state is held at that size. Sizes and places
// are the whole window's, frame and caption included, in twips of the screen.
#include "multim.h"

#include "platform/forms/screen.h"
#include "platform/forms/window_frame.h"

#include <cmath>

namespace zorv {

namespace {

bool inNormalState(const QWidget& w) {
    return !(w.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

int pixels(double twips, double twipsPerPixel) {
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

} // namespace

void Multim::keepGeometry(bool centre) {
    const Screen& e = services_.screen;
    if (!inNormalState(*this)) setWindowState(Qt::WindowNoState);
    const double tx = e.twipsPerPixelX(), ty = e.twipsPerPixelY();
    const QRect now = outerGeometry(*this);
    QRect outer = now;
    outer.setSize(QSize(pixels(800 * tx, tx), pixels(600 * ty, ty)));
    // Half the room left around the window, in whole pixels.
    if (centre)
        outer.moveTopLeft(QPoint((pixels(e.width(), tx) - outer.width()) / 2,
                                 (pixels(e.height(), ty) - outer.height()) / 2));
    if (outer != now) setOuterGeometry(*this, outer);
}

void Multim::Form_Resize() {
    if (resizing_) return; // the size changes below raise further resize events
    resizing_ = true;
    bool centre = false;
    if (screenWidthPixels() > 810) {
        if (EtatEcran == 2)
            centre = true;
        else
            EtatEcran = 2;
    }
    // Under a window manager a request takes effect only later: the centring and the held
    // size go as one, or the second, worked out from where the window stood before the first
    // was made, would undo it.
    if (centre || inNormalState(*this)) keepGeometry(centre);
    resizing_ = false;
}

// A window manager frames the window once it is on screen and changes the frame with the
// window's state: the whole window changes size without a resize of its inner area, which is
// a resize of the window as the geometry counts it.
void Multim::frameChanged() {
    Form_Resize();
}

} // namespace zorv
