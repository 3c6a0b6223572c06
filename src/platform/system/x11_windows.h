#pragma once
// Other programs' top-level windows on the X display: the walk over them from the top of the
// stacking order down with their titles, the close request a window manager's close box
// sends, and bringing a process's window to the front. The connection is our own, apart from
// whatever Qt uses, so this works whichever platform Qt runs on. Without an X display (none
// set, or a Wayland session without Xwayland) there is no window to find and nothing happens.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace zorv {

using XWindowId = std::uint32_t;

struct TopWindow {
    XWindowId id = 0;
    QString title; // empty when the window has none or it cannot be read
};

class X11Display {
public:
    // `name` as DISPLAY writes it; empty: the DISPLAY of the environment.
    explicit X11Display(const QByteArray& name = {});
    ~X11Display();
    X11Display(const X11Display&) = delete;
    X11Display& operator=(const X11Display&) = delete;

    bool isOpen() const;

    // The client windows, topmost first: the window manager's stacking list when a window
    // manager keeps one, else the windows found by `clientsByTree`. Windows that have gone
    // between two requests are left out.
    std::vector<TopWindow> topLevelWindows();

    // Asks the window to close as its close box would (WM_DELETE_WINDOW), without waiting for
    // it. False when the window does not take that request (it is left alone) or has gone.
    bool requestClose(XWindowId window);

    // Brings the topmost client window whose _NET_WM_PID is `pid` to the front and gives it
    // the focus. False when the process has no such window.
    bool activateProcess(std::int64_t pid);

    // The two sources of `topLevelWindows`, topmost first. The stacking list is there only
    // while a window manager runs and keeps it. The tree walk takes, under each child of the
    // root, the first window carrying WM_STATE (a reparenting window manager puts the client
    // inside its frame), or the child itself when none does (no window manager) and it is not
    // an override-redirect window (menus, tooltips).
    std::optional<std::vector<XWindowId>> clientsByStackingList();
    std::vector<XWindowId> clientsByTree();

    // The title as the window's _NET_WM_NAME (UTF-8) or, failing that, its WM_NAME (Latin-1,
    // UTF-8 or compound text, as its type says).
    QString title(XWindowId window);

    // Whether a window manager announces itself (_NET_SUPPORTING_WM_CHECK, checked live).
    bool windowManagerRuns();

private:
    struct Connection;
    std::unique_ptr<Connection> x_;
};

} // namespace zorv
