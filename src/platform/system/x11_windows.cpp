#include "x11_windows.h"

#include <QSet>

#include <algorithm>
#include <deque>

// Xlib last: its macros (None, Bool, Status, ...) clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace zorv {

namespace {

// X errors for windows that went away between two requests are expected: they are counted
// instead of reaching the default handler, which would end the program.
int trappedErrors = 0;

int countError(Display*, XErrorEvent*) {
    ++trappedErrors;
    return 0;
}

class ErrorTrap {
public:
    explicit ErrorTrap(Display* d) : display_(d) {
        XSync(display_, False);
        trappedErrors = 0;
        previous_ = XSetErrorHandler(countError);
    }
    ~ErrorTrap() {
        XSync(display_, False);
        XSetErrorHandler(previous_);
    }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    bool failed() {
        XSync(display_, False);
        return trappedErrors != 0;
    }

private:
    Display* display_;
    XErrorHandler previous_;
};

struct Property {
    Atom type = 0;
    int format = 0;
    QByteArray bytes;               // formats 8 and 16
    std::vector<unsigned long> ids; // format 32 (Xlib hands them over as longs)
};

std::optional<Property> readProperty(Display* d, Window w, Atom name) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, w, name, 0, 1L << 16, False, AnyPropertyType, &type, &format, &items,
                           &after, &data) != Success)
        return std::nullopt;
    std::optional<Property> out;
    if (type != 0) {
        out.emplace();
        out->type = type;
        out->format = format;
        if (data && format == 32) {
            const auto* longs = reinterpret_cast<const unsigned long*>(data);
            out->ids.assign(longs, longs + items);
        } else if (data) {
            const qsizetype size = static_cast<qsizetype>(items) * (format / 8);
            out->bytes = QByteArray(reinterpret_cast<const char*>(data), size);
        }
    }
    if (data) XFree(data);
    return out;
}

std::optional<unsigned long> firstId(Display* d, Window w, Atom name) {
    auto p = readProperty(d, w, name);
    if (!p || p->format != 32 || p->ids.empty()) return std::nullopt;
    return p->ids.front();
}

} // namespace

struct X11Display::Connection {
    Display* display = nullptr;
    Window root = 0;

    Atom atom(const char* name) { return XInternAtom(display, name, False); }
};

X11Display::X11Display(const QByteArray& name) {
    Display* d = XOpenDisplay(name.isEmpty() ? nullptr : name.constData());
    if (!d) return;
    x_ = std::make_unique<Connection>();
    x_->display = d;
    x_->root = DefaultRootWindow(d);
}

X11Display::~X11Display() {
    if (x_) XCloseDisplay(x_->display);
}

bool X11Display::isOpen() const {
    return x_ != nullptr;
}

bool X11Display::windowManagerRuns() {
    if (!x_) return false;
    Display* d = x_->display;
    ErrorTrap trap(d);
    const Atom check = x_->atom("_NET_SUPPORTING_WM_CHECK");
    // A window manager that has gone leaves its properties on the root: the check window
    // must exist and point at itself.
    auto child = firstId(d, x_->root, check);
    if (!child || *child == 0) return false;
    auto self = firstId(d, static_cast<Window>(*child), check);
    return !trap.failed() && self && *self == *child;
}

std::optional<std::vector<XWindowId>> X11Display::clientsByStackingList() {
    if (!x_ || !windowManagerRuns()) return std::nullopt;
    Display* d = x_->display;
    ErrorTrap trap(d);
    auto list = readProperty(d, x_->root, x_->atom("_NET_CLIENT_LIST_STACKING"));
    if (!list || list->format != 32) return std::nullopt;
    std::vector<XWindowId> out;
    // The list runs from the bottom of the stack up.
    for (auto it = list->ids.rbegin(); it != list->ids.rend(); ++it)
        out.push_back(static_cast<XWindowId>(*it));
    return out;
}

std::vector<XWindowId> X11Display::clientsByTree() {
    std::vector<XWindowId> out;
    if (!x_) return out;
    Display* d = x_->display;
    ErrorTrap trap(d);
    const Atom wmState = x_->atom("WM_STATE");

    auto children = [d](Window w) {
        std::vector<Window> list;
        Window rootReturn = 0, parent = 0;
        Window* kids = nullptr;
        unsigned int count = 0;
        if (XQueryTree(d, w, &rootReturn, &parent, &kids, &count)) {
            list.assign(kids, kids + count); // bottom of the stack first
            if (kids) XFree(kids);
        }
        return list;
    };
    auto hasState = [&](Window w) { return readProperty(d, w, wmState).has_value(); };

    const std::vector<Window> top = children(x_->root);
    for (auto it = top.rbegin(); it != top.rend(); ++it) {
        const Window frame = *it;
        // Breadth first: the client sits a level or two under the window manager's frame.
        std::deque<Window> queue{frame};
        Window client = 0;
        while (!queue.empty() && !client) {
            const Window w = queue.front();
            queue.pop_front();
            if (hasState(w)) {
                client = w;
                break;
            }
            const std::vector<Window> kids = children(w);
            for (auto k = kids.rbegin(); k != kids.rend(); ++k)
                queue.push_back(*k);
        }
        if (!client) {
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(d, frame, &attributes) || attributes.override_redirect)
                continue;
            client = frame;
        }
        out.push_back(static_cast<XWindowId>(client));
    }
    return out;
}

QString X11Display::title(XWindowId window) {
    if (!x_) return {};
    Display* d = x_->display;
    ErrorTrap trap(d);
    const Atom utf8 = x_->atom("UTF8_STRING");
    auto net = readProperty(d, window, x_->atom("_NET_WM_NAME"));
    if (net && net->type == utf8 && net->format == 8 && !net->bytes.isEmpty())
        return QString::fromUtf8(net->bytes);

    auto name = readProperty(d, window, XA_WM_NAME);
    if (!name || name->format != 8) return {};
    if (name->type == XA_STRING) return QString::fromLatin1(name->bytes);
    if (name->type == utf8) return QString::fromUtf8(name->bytes);
    if (name->type == x_->atom("COMPOUND_TEXT")) {
        XTextProperty text;
        text.value = reinterpret_cast<unsigned char*>(name->bytes.data());
        text.encoding = name->type;
        text.format = 8;
        text.nitems = static_cast<unsigned long>(name->bytes.size());
        char** list = nullptr;
        int count = 0;
        QString out;
        if (Xutf8TextPropertyToTextList(d, &text, &list, &count) >= Success && list) {
            for (int i = 0; i < count; ++i)
                out += QString::fromUtf8(list[i]);
            XFreeStringList(list);
            return out;
        }
        // Compound text without escape sequences is Latin-1.
        return QString::fromLatin1(name->bytes);
    }
    return {};
}

std::vector<TopWindow> X11Display::topLevelWindows() {
    std::vector<TopWindow> out;
    if (!x_) return out;
    const std::vector<XWindowId> ids = clientsByStackingList().value_or(clientsByTree());
    Display* d = x_->display;
    for (XWindowId id : ids) {
        XWindowAttributes attributes;
        bool alive;
        {
            ErrorTrap trap(d);
            alive = XGetWindowAttributes(d, id, &attributes) && !trap.failed();
        }
        if (alive) out.push_back({id, title(id)});
    }
    return out;
}

bool X11Display::requestClose(XWindowId window) {
    if (!x_ || window == 0) return false;
    Display* d = x_->display;
    ErrorTrap trap(d);
    const Atom deleteWindow = x_->atom("WM_DELETE_WINDOW");
    Atom* protocols = nullptr;
    int count = 0;
    bool takesIt = false;
    if (XGetWMProtocols(d, window, &protocols, &count)) {
        takesIt = std::find(protocols, protocols + count, deleteWindow) != protocols + count;
        XFree(protocols);
    }
    if (!takesIt || trap.failed()) return false;

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = x_->atom("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, window, False, NoEventMask, &event);
    return !trap.failed();
}

bool X11Display::activateProcess(std::int64_t pid) {
    if (!x_ || pid <= 0) return false;
    Display* d = x_->display;
    const auto listed = clientsByStackingList();
    const std::vector<XWindowId> ids = listed.value_or(clientsByTree());
    const Atom pidAtom = x_->atom("_NET_WM_PID");
    const Atom wmState = x_->atom("WM_STATE");

    ErrorTrap trap(d);
    Window target = 0;
    bool viewable = false;
    for (XWindowId id : ids) {
        auto owner = firstId(d, id, pidAtom);
        if (!owner || static_cast<std::int64_t>(*owner) != pid) continue;
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(d, id, &attributes)) continue;
        viewable = attributes.map_state == IsViewable;
        // Without a window manager's list, an unmapped window that no window manager looks
        // after is one its program keeps hidden (Qt has a few): not one to bring forward.
        if (listed || viewable || readProperty(d, id, wmState)) {
            target = id;
            break;
        }
    }
    if (!target) return false;

    bool asked = false;
    if (listed) {
        auto supported = readProperty(d, x_->root, x_->atom("_NET_SUPPORTED"));
        const Atom active = x_->atom("_NET_ACTIVE_WINDOW");
        if (supported && std::count(supported->ids.begin(), supported->ids.end(), active)) {
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = target;
            event.xclient.message_type = active;
            event.xclient.format = 32;
            event.xclient.data.l[0] = 2; // a request from the user's side, as a task bar sends
            event.xclient.data.l[1] = CurrentTime;
            XSendEvent(d, x_->root, False, SubstructureRedirectMask | SubstructureNotifyMask,
                       &event);
            asked = true;
        }
    }
    if (!asked) {
        XRaiseWindow(d, target);
        if (viewable) XSetInputFocus(d, target, RevertToParent, CurrentTime);
    }
    return true;
}

} // namespace zorv
