#include "window_walk.h"

#include "x11_windows.h"

namespace zorv {

DesktopWindows::DesktopWindows() = default;
DesktopWindows::~DesktopWindows() = default;

X11Display& DesktopWindows::display() {
    if (!display_) display_ = std::make_unique<X11Display>();
    return *display_;
}

std::vector<WindowWalk::Window> DesktopWindows::windows() {
    std::vector<Window> out;
    for (const TopWindow& w : display().topLevelWindows())
        out.push_back({w.id, w.title});
    return out;
}

void DesktopWindows::postQuit(std::uint64_t id) {
    display().requestClose(static_cast<XWindowId>(id));
}

void DesktopWindows::activateProcess(std::int64_t pid) {
    display().activateProcess(pid);
}

} // namespace zorv
