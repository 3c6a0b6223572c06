#pragma once
// The frame a window manager puts around a top-level window. A window's size and place as the
// program counts them include that frame; on X11 it is known only once the window manager has
// framed the window, and it changes with the window's state (a maximised window loses its
// borders), without any resize of the window's inner area.
#include <QRect>

#include <functional>

class QWidget;

namespace zorv {

// The whole window, frame included, in pixels of the screen: on X11 from the X server now,
// the inner area and the frame extents the window manager publishes (Qt's own record of both
// lags behind the window manager's changes); elsewhere Qt's frame geometry.
QRect outerGeometry(const QWidget& window);

// Asks for the whole window to stand at `outer`, frame included. Under a window manager on
// X11 the request goes to the window manager as the inner area that leaves, within the frame
// it reports now, since Qt would place the window from its own record of the frame;
// elsewhere through Qt. The window takes the place when the platform says so.
void setOuterGeometry(QWidget& window, const QRect& outer);

// Calls `changed`, from the event loop, whenever the window manager changes the frame of
// `window`; nothing on platforms without one. The watch lasts as long as the window.
void watchFrame(QWidget& window, std::function<void()> changed);

} // namespace zorv
