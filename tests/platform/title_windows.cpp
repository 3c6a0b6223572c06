// A small X client for the window tests: opens one top-level window per argument and reports
// the close requests it receives. An argument is a title, optionally preceded by option
// letters and a colon:
//   r  the window does not take close requests (no WM_DELETE_WINDOW in WM_PROTOCOLS)
//   l  the title only as WM_NAME in Latin-1 (otherwise only as _NET_WM_NAME in UTF-8)
//   h  the window stays unmapped
//   n  no title at all
// It writes "ready" once every window is mapped, "closed TITLE" for each close request (the
// window is then destroyed), and ends when its standard input closes.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

struct Spec {
    std::string title;
    bool refuses = false, latin1 = false, hidden = false, untitled = false;
};

Spec parse(const char* arg) {
    Spec s;
    const char* colon = std::strchr(arg, ':');
    if (colon && std::strspn(arg, "rlhn") == static_cast<std::size_t>(colon - arg)) {
        for (const char* p = arg; p < colon; ++p) {
            s.refuses |= *p == 'r';
            s.latin1 |= *p == 'l';
            s.hidden |= *p == 'h';
            s.untitled |= *p == 'n';
        }
        arg = colon + 1;
    }
    s.title = arg;
    return s;
}

// Our arguments are UTF-8; WM_NAME of type STRING is Latin-1.
std::string toLatin1(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0xC2 && c <= 0xC3 && i + 1 < utf8.size()) {
            out += static_cast<char>(((c & 0x1F) << 6) | (utf8[++i] & 0x3F));
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "title_windows: no display\n");
        return 1;
    }
    const Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(d, "WM_DELETE_WINDOW", False);
    const Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    const Atom netPid = XInternAtom(d, "_NET_WM_PID", False);
    const long pid = static_cast<long>(getpid());

    std::map<Window, std::string> titles;
    int toMap = 0;
    for (int i = 1; i < argc; ++i) {
        const Spec s = parse(argv[i]);
        Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 10 * i, 10 * i, 200, 80, 0, 0,
                                       WhitePixel(d, DefaultScreen(d)));
        XSelectInput(d, w, StructureNotifyMask);
        XChangeProperty(d, w, netPid, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&pid), 1);
        XClassHint hint{const_cast<char*>("title_windows"), const_cast<char*>("TitleWindows")};
        XSetClassHint(d, w, &hint);
        XWMHints wmHints{};
        wmHints.flags = InputHint;
        wmHints.input = True;
        XSetWMHints(d, w, &wmHints);
        if (!s.refuses) {
            Atom list[] = {deleteWindow};
            XSetWMProtocols(d, w, list, 1);
        }
        if (!s.untitled && s.latin1) {
            const std::string bytes = toLatin1(s.title);
            XChangeProperty(d, w, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(bytes.data()),
                            static_cast<int>(bytes.size()));
        } else if (!s.untitled) {
            XChangeProperty(d, w, netName, utf8, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(s.title.data()),
                            static_cast<int>(s.title.size()));
        }
        titles[w] = s.title;
        if (!s.hidden) {
            XMapWindow(d, w);
            ++toMap;
        }
    }
    XFlush(d);
    if (toMap == 0) std::printf("ready\n");
    std::fflush(stdout);

    pollfd fds[2] = {{ConnectionNumber(d), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    for (;;) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify && --toMap == 0) {
                std::printf("ready\n");
                std::fflush(stdout);
            } else if (e.type == ClientMessage && e.xclient.message_type == protocols &&
                       static_cast<Atom>(e.xclient.data.l[0]) == deleteWindow) {
                std::printf("closed %s\n", titles[e.xclient.window].c_str());
                std::fflush(stdout);
                XDestroyWindow(d, e.xclient.window);
                XFlush(d);
            }
        }
        if (poll(fds, 2, -1) < 0) break;
        if (fds[1].revents) {
            char buffer[64];
            if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0) break;
        }
    }
    XCloseDisplay(d);
    return 0;
}
