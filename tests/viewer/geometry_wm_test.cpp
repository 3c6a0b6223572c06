// The window geometry under a real window manager (openbox on a private Xvfb, 1024 x 768):
// the held 800 x 600 is the whole window, frame and caption included, centred; maximising,
// minimising and a border drag, asked of the window manager as a user's gestures would, snap
// back. The frame is read from the X server, not from Qt.
#include "viewer_fixture.h"
#include "x_server.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QResizeEvent>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>

// Xlib last: its macros clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using namespace zorv;
using namespace zorv::test;

namespace {

// Runs the event loop until `done` or `ms` milliseconds have passed.
bool settle(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        if (done()) return true;
        QThread::msleep(10);
    }
    return done();
}

// What a user's gestures ask of the window manager, through a connection of its own.
class Desktop {
public:
    explicit Desktop(const QByteArray& display) : d_(XOpenDisplay(display.constData())) {}
    ~Desktop() {
        if (d_) XCloseDisplay(d_);
    }
    bool open() const { return d_ != nullptr; }

    // The frame the window manager put around `client`: its top-level ancestor.
    QRect frame(Window client) {
        Window w = client;
        for (;;) {
            Window root = 0, parent = 0, *children = nullptr;
            unsigned int n = 0;
            if (!XQueryTree(d_, w, &root, &parent, &children, &n)) return {};
            if (children) XFree(children);
            if (parent == root) break;
            w = parent;
        }
        XWindowAttributes a;
        if (!XGetWindowAttributes(d_, w, &a) || a.map_state != IsViewable) return {};
        return QRect(a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width);
    }

    // The window's inner area, in the screen's coordinates.
    QRect inner(Window client) {
        XWindowAttributes a;
        int x = 0, y = 0;
        Window child = 0;
        if (!XGetWindowAttributes(d_, client, &a) ||
            !XTranslateCoordinates(d_, client, DefaultRootWindow(d_), 0, 0, &x, &y, &child))
            return {};
        return QRect(x, y, a.width, a.height);
    }

    void maximise(Window client) {
        send(client, "_NET_WM_STATE", 1, atom("_NET_WM_STATE_MAXIMIZED_VERT"),
             atom("_NET_WM_STATE_MAXIMIZED_HORZ"));
    }
    void minimise(Window client) { send(client, "WM_CHANGE_STATE", IconicState, 0, 0); }
    // A drag of the border: the window manager resizes the window's inner area to this size.
    void drag(Window client, int width, int height) {
        XResizeWindow(d_, client, width, height);
        XFlush(d_);
    }

private:
    Atom atom(const char* name) { return XInternAtom(d_, name, False); }
    // A client message to the root window, as pagers and task bars send them.
    void send(Window client, const char* type, long a, long b, long c) {
        XEvent ev{};
        ev.xclient.type = ClientMessage;
        ev.xclient.window = client;
        ev.xclient.message_type = atom(type);
        ev.xclient.format = 32;
        ev.xclient.data.l[0] = a;
        ev.xclient.data.l[1] = b;
        ev.xclient.data.l[2] = c;
        ev.xclient.data.l[3] = 2; // from a pager or a task bar: a user's gesture
        XSendEvent(d_, DefaultRootWindow(d_), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &ev);
        XFlush(d_);
    }

    Display* d_;
};

// Notes what the window went through: every state and inner size it had.
class Seen : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::WindowStateChange) states.push_back(window->windowState());
        if (e->type() == QEvent::Resize) sizes.push_back(static_cast<QResizeEvent*>(e)->size());
        return false;
    }
    bool went(Qt::WindowState state) const {
        return std::any_of(states.begin(), states.end(),
                           [&](Qt::WindowStates s) { return s & state; });
    }
    bool had(QSize size) const {
        return std::find(sizes.begin(), sizes.end(), size) != sizes.end();
    }
    void clear() {
        states.clear();
        sizes.clear();
    }
    QWidget* window = nullptr;
    std::vector<Qt::WindowStates> states;
    std::vector<QSize> sizes;
};

} // namespace

TEST(GeometryUnderAWindowManager, HeldSizeIsTheWholeWindowCentredAndSnapsBack) {
    XServer x(QStringLiteral("1024x768x24"));
    ASSERT_FALSE(x.display().isEmpty()) << x.error.toStdString();
    ASSERT_TRUE(x.startWindowManager()) << x.error.toStdString();
    qputenv("DISPLAY", x.display());
    qputenv("QT_QPA_PLATFORM", "xcb");
    static int argc = 1;
    static char name[] = "viewer_geometry_wm_test";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));

    Viewer v(1024, 768);
    v.course({{"1", "1", markupOf({"Accueil¶"})}});
    ASSERT_EQ(v.start(), std::nullopt);
    Multim& m = v.window();
    Desktop desktop(x.display());
    ASSERT_TRUE(desktop.open());
    const Window client = m.winId();
    const QRect centred(112, 84, 800, 600);
    // Held, and the window knows where it stands.
    auto held = [&] {
        return desktop.frame(client) == centred && m.windowState() == Qt::WindowNoState &&
               m.geometry() == desktop.inner(client);
    };
    // Where the window stands, for a failure's message.
    auto where = [&] {
        const QRect f = desktop.frame(client);
        return QStringLiteral("frame %1,%2 %3x%4, state %5")
            .arg(f.x())
            .arg(f.y())
            .arg(f.width())
            .arg(f.height())
            .arg(int(m.windowState()))
            .toStdString();
    };

    ASSERT_TRUE(settle(held)) << where();
    // The window manager's frame is part of the 800 x 600.
    EXPECT_LT(m.height(), 600);
    EXPECT_EQ(m.EtatEcran, 2);

    Seen seen;
    seen.window = &m;
    m.installEventFilter(&seen);

    desktop.maximise(client);
    ASSERT_TRUE(settle([&] { return seen.went(Qt::WindowMaximized) && held(); }))
        << "not maximised, or not brought back: " << where();

    seen.clear();
    desktop.minimise(client);
    ASSERT_TRUE(settle([&] { return seen.went(Qt::WindowMinimized) && held(); }))
        << "not minimised, or not brought back: " << where();

    seen.clear();
    desktop.drag(client, 640, 480);
    ASSERT_TRUE(settle([&] { return seen.had(QSize(640, 480)) && held(); }))
        << "not resized, or not brought back: " << where();
    m.removeEventFilter(&seen);
}
