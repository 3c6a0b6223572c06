#pragma once
// What the windows tell whoever watches the program run: zorv-script writes it as lines and
// runs its commands inside the modal windows; the program itself watches nothing.
#include <QString>
#include <QStringList>

namespace zorv {

class Form;
class PopupMenu;

class WindowWatch {
public:
    virtual ~WindowWatch() = default;

    // A window is shown modally (before its Form_Activate runs).
    virtual void modalShown(Form& window) {}
    // Its modal display waits for input: its loop starts (its Form_Activate has returned and
    // left it up).
    virtual void modalWaiting(Form& window) {}
    // Its modal display has ended (the window was hidden or unloaded); `waited` when it had
    // waited for input.
    virtual void modalClosed(const QString& name, bool waited) {}

    // A pop-up menu is up with these entries (their captions, in order); it has gone.
    virtual void popupShown(PopupMenu& menu, const QStringList& entries) {}
    virtual void popupClosed(PopupMenu& menu) {}

    // The main window has shown a course page: its page number, as its record holds it.
    virtual void pageShown(const QString& number) {}
};

} // namespace zorv
