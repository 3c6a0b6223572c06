#pragma once
// The top-level windows of the desktop, as the closing window walks them: their titles, from
// the top of the stacking order down, and the quit request posted to a window.
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace zorv {

class WindowWalk {
public:
    struct Window {
        std::uint64_t id = 0;
        QString title; // empty when it has none or it cannot be read
    };

    virtual ~WindowWalk() = default;
    virtual std::vector<Window> windows() = 0;
    // Posts the quit request to the window; does not wait for it.
    virtual void postQuit(std::uint64_t id) = 0;
};

class X11Display;

// The desktop's windows through the X display (x11_windows.h), connected on first use.
// Without a display the walk finds none. The quit request is the close request a window
// manager's close box sends, which the programs' windows take as the request to quit.
class DesktopWindows : public WindowWalk {
public:
    DesktopWindows();
    ~DesktopWindows() override;
    std::vector<Window> windows() override;
    void postQuit(std::uint64_t id) override;
    // Brings the process's window to the front (the task activation of the launcher).
    void activateProcess(std::int64_t pid);

private:
    X11Display& display();
    std::unique_ptr<X11Display> display_;
};

} // namespace zorv
