#pragma once
// Finding what a script names: a window by its name ("multim", "exo", ...), a control of the
// window in front by its name and element index ("Labelien(3)"), or a control of another
// window written `window.control`. Every window is a Form and every control a ScriptedControl,
// so a new window or control is found without code here.
#include <QString>

namespace zorv {

class Form;
class ScriptedControl;

namespace script {

class Driver;

struct Target {
    Form* window = nullptr;             // the window named, or the one the control belongs to
    ScriptedControl* control = nullptr; // the control, or the window itself
    bool isWindow = false;
};

// A loaded window of that name, or null.
Form* loadedWindow(const QString& name);

// Throws ScriptError when the name names no loaded window nor a control of one.
Target find(const Driver& driver, const QString& name);

// Throws ScriptError when a user could not act on the target now: its window is not the one in
// front (behind a modal window, not shown), or the control is hidden or disabled.
void requireActionable(const Driver& driver, const Target& target, const QString& name);

} // namespace script
} // namespace zorv
