#include "recording_services.h"

namespace zorv {

// The services' watch: the recorded one, then whoever listens.
class RecordingServices::Watch : public WindowWatch {
public:
    explicit Watch(RecordingServices& r) : r_(r) {}
    void modalShown(Form& window) override {
        r_.watch.modalShown(window);
        if (r_.next) r_.next->modalShown(window);
    }
    void modalWaiting(Form& window) override {
        r_.watch.modalWaiting(window);
        if (r_.next) r_.next->modalWaiting(window);
    }
    void modalClosed(const QString& name, bool waited) override {
        r_.watch.modalClosed(name, waited);
        if (r_.next) r_.next->modalClosed(name, waited);
    }
    void popupShown(PopupMenu& menu, const QStringList& entries) override {
        r_.watch.popupShown(menu, entries);
        if (r_.next) r_.next->popupShown(menu, entries);
    }
    void popupClosed(PopupMenu& menu) override {
        r_.watch.popupClosed(menu);
        if (r_.next) r_.next->popupClosed(menu);
    }
    void pageShown(const QString& number) override {
        r_.watch.pageShown(number);
        if (r_.next) r_.next->pageShown(number);
    }

private:
    RecordingServices& r_;
};

RecordingServices::RecordingServices(QString folder, int screenWidth, int screenHeight)
    : programFolder(std::move(folder)), screen(screenWidth, screenHeight), messages(&log),
      printer(log), printerDialog(messages, &log), clock(QDate(2001, 10, 15)),
      processes(programFolder, &log), windows(&log),
      help(&log,
           [this](const QString& path) {
               return readablePath(path, programFolder, drives.table());
           }),
      beep(&log), watch(&log), sound(&log), forward_(std::make_unique<Watch>(*this)) {}

Services RecordingServices::services() {
    return {screen, messages,  programEnd,    printer,   printerDialog, clock,
            clock,  processes, windows,       fileDates, help,          beep,
            drives, *forward_, programFolder, &sound};
}

} // namespace zorv
