#pragma once
// The test window on recording services: a program folder with a tcqz.mdb of the test's own,
// or the sample course's, a main window standing in for the viewer's, and the pop-up's ticks
// run as soon as it waits, so that a right answer takes no real time.
#include "common/test_state.h"
#include "platform/forms/form.h"
#include "platform/recording/recorded_opener.h"
#include "platform/recording/recording_services.h"
#include "selftest/exo.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace zorv::test {

// Runs the pop-up's three ticks once it waits for input, inside its modal display.
class PopupTicks : public WindowWatch {
public:
    explicit PopupTicks(VirtualClock& clock) : clock_(clock) {}
    void modalWaiting(Form& window) override;
    int popups = 0;

private:
    VirtualClock& clock_;
};

class ExoWindow {
public:
    // `folder` ends with "/"; the screen is `screenWidth` pixels wide.
    explicit ExoWindow(const QString& folder, int screenWidth = 1024);
    ~ExoWindow();

    // Loads the test window for test `numTest` (the test state as the test left it otherwise)
    // and activates it, as its modal showing would; it stays up until closed.
    Exo& open(std::int16_t numTest);
    Exo* window() const { return exo_.get(); }
    bool closed() const { return !exo_ || exo_->isUnloaded(); }

    RecordingServices recorded;
    RecordedOpener opener;
    QWidget mainWindow;
    PopupTicks ticks;

private:
    std::unique_ptr<Exo> exo_;
};

// The test state of a fresh run.
inline void resetTestState() {
    testState() = TestState{};
}

} // namespace zorv::test
