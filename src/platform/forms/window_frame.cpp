#include "window_frame.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <xcb/xproto.h>
// Xlib last: its macros clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace zorv {

namespace {

Display* xDisplay() {
    auto* x = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x ? x->display() : nullptr;
}

Atom frameExtentsAtom(Display* d) {
    static const Atom atom = XInternAtom(d, "_NET_FRAME_EXTENTS", False);
    return atom;
}

// _NET_FRAME_EXTENTS of the window: left, right, top, bottom; false when it has none.
bool frameExtents(Display* d, unsigned long window, QMargins& margins) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(d, window, frameExtentsAtom(d), 0, 4, False, XA_CARDINAL,
                                          &type, &format, &items, &after, &data);
    const bool found = status == Success && type == XA_CARDINAL && format == 32 && items == 4;
    if (found) {
        const auto* v = reinterpret_cast<const long*>(data);
        margins = QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                           static_cast<int>(v[3]));
    }
    if (data) XFree(data);
    return found;
}

// A request to the window manager, as EWMH has applications send them.
void askWindowManager(Display* d, unsigned long window, const char* type,
                      std::initializer_list<long> data) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(d, type, False);
    e.xclient.format = 32;
    int i = 0;
    for (long v : data)
        e.xclient.data.l[i++] = v;
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &e);
    XFlush(d);
}

class FrameWatch : public QObject, public QAbstractNativeEventFilter {
public:
    FrameWatch(QWidget& window, std::function<void()> changed, Display* d)
        : QObject(&window), window_(&window), changed_(std::move(changed)),
          atom_(frameExtentsAtom(d)) {
        qGuiApp->installNativeEventFilter(this);
    }
    ~FrameWatch() override {
        if (qGuiApp) qGuiApp->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t" || !window_) return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
        const auto* p = static_cast<const xcb_property_notify_event_t*>(message);
        if (p->atom != atom_ || p->window != window_->internalWinId()) return false;
        // After Qt has handled what came with it.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (window_) changed_();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    QPointer<QWidget> window_;
    std::function<void()> changed_;
    unsigned long atom_;
};

} // namespace

// The window's inner area on the screen as the X server has it now; Qt's record of it follows
// the window manager's changes only once their events have been handled.
bool innerArea(Display* d, unsigned long window, QRect& area) {
    Window root = 0, child = 0;
    int x = 0, y = 0;
    unsigned int width = 0, height = 0, border = 0, depth = 0;
    if (!XGetGeometry(d, window, &root, &x, &y, &width, &height, &border, &depth) ||
        !XTranslateCoordinates(d, window, root, 0, 0, &x, &y, &child))
        return false;
    area = QRect(x, y, static_cast<int>(width), static_cast<int>(height));
    return true;
}

QRect outerGeometry(const QWidget& window) {
    Display* d = xDisplay();
    QMargins m;
    QRect inner;
    if (d && window.isWindow() && window.internalWinId() &&
        frameExtents(d, window.internalWinId(), m) && innerArea(d, window.internalWinId(), inner))
        return inner.marginsAdded(m);
    return window.frameGeometry();
}

void setOuterGeometry(QWidget& window, const QRect& outer) {
    Display* d = xDisplay();
    QMargins m;
    if (d && window.isWindow() && window.internalWinId() &&
        frameExtents(d, window.internalWinId(), m)) {
        // Static gravity: the inner area's own place and size, from the frame as it stands; a
        // frame that changes meanwhile is reported, and the window asks again.
        const long flags = 10 | (1 << 8) | (1 << 9) | (1 << 10) | (1 << 11) | (1 << 12);
        const QRect inner = outer.marginsRemoved(m);
        askWindowManager(d, window.internalWinId(), "_NET_MOVERESIZE_WINDOW",
                         {flags, inner.x(), inner.y(), inner.width(), inner.height()});
        return;
    }
    // A platform that frames the window when it makes it knows the frame from then on.
    if (window.isWindow()) window.winId();
    const QSize frame = window.frameGeometry().size() - window.size();
    const QSize inner = outer.size() - frame;
    if (window.size() != inner) window.resize(inner);
    if (window.pos() != outer.topLeft()) window.move(outer.topLeft());
}

void watchFrame(QWidget& window, std::function<void()> changed) {
    if (Display* d = xDisplay()) new FrameWatch(window, std::move(changed), d);
}

} // namespace zorv
