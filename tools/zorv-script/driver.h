#pragma once
// zorv-script's driver: it runs the program's start-up, then one script command at a time
// from the event loop, and writes every line the run produces, in order, on its output.
//
// The next command runs only when the previous one's handler has returned, or when a modal
// window (or a pop-up menu) opened by it waits for input, and only once the events already
// pending have been handled; never from the event turn a handler gives inside its own work.
// Each modal display is a frame: commands run in the innermost one, and one running there
// marks that frame busy until it returns.
#include "platform/window_watch.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <istream>
#include <optional>
#include <vector>

namespace zorv {

class Form;
class Multim;
class PopupMenu;
class RecordingServices;

namespace script {

class Driver : public QObject, public WindowWatch {
public:
    struct Setup {
        // The program's start-up (run as the first action).
        std::function<void()> start;
        // The window in front when no modal window is up (the main window).
        std::function<Form*()> home;
        // The main window, for `link` and the variables it holds; null when there is none.
        std::function<Multim*()> main;
    };

    Driver(RecordingServices& services, Setup setup, std::istream& script, std::FILE* out);
    ~Driver() override;

    // Runs the whole script in the application's event loop; the exit status: 2 when a
    // command gave an error line, else 0.
    int run();

    // The end of the program (the services' program end): writes `end code=N`, ends the run.
    [[noreturn]] void programEnded(int code);

    // WindowWatch.
    void modalWaiting(Form& window) override;
    void modalClosed(const QString& name, bool waited) override;
    void popupShown(PopupMenu& menu, const QStringList& entries) override;
    void popupClosed(PopupMenu& menu) override;

    // For the commands.
    RecordingServices& services() { return services_; }
    Multim* mainWindow() const { return setup_.main ? setup_.main() : nullptr; }
    // The window in front: the innermost modal window, else the home window; null while a
    // pop-up menu is up.
    Form* frontWindow() const;
    PopupMenu* frontPopup() const;
    // The window in front, or while a pop-up menu is up the window under it: where an
    // unqualified control name is looked for.
    Form* namingWindow() const;
    int lineNumber() const { return line_; }
    void write(const QString& line);
    void error(int line, const QString& text);
    // `wait MS`: the clock runs MS milliseconds, one tick at a time.
    void waitFor(std::int64_t ms);

protected:
    bool event(QEvent* e) override;

private:
    struct Frame {
        QPointer<Form> window; // null for the main loop and for a pop-up
        QPointer<PopupMenu> popup;
        bool busy = false;
    };

    void postStep();
    void step();
    // One action: the start-up, a tick of the clock, a command, or the end of the script.
    // False when the run has ended.
    bool act();
    void execute(const QString& line);
    void flush();
    void finish();
    bool allPainted() const;

    RecordingServices& services_;
    Setup setup_;
    std::istream& script_;
    std::FILE* out_;
    std::vector<Frame> frames_;
    bool started_ = false;
    bool finished_ = false;
    int line_ = 0;
    int errors_ = 0;
    std::optional<std::int64_t> waitUntil_;
    int paintWaits_ = 0;
};

} // namespace script
} // namespace zorv
