#include "exo_fixture.h"

#include "support/application.h"

#include <QTimer>

namespace zorv::test {

void PopupTicks::modalWaiting(Form& window) {
    if (window.objectName() != QLatin1String("Cjuste")) return;
    ++popups;
    // From inside its loop, as a user's time passing would.
    QTimer::singleShot(0, &window, [this] {
        for (int tick = 0; tick < 3 && clock_.fireNext(clock_.now() + 500); ++tick) {
        }
    });
}

ExoWindow::ExoWindow(const QString& folder, int screenWidth)
    : recorded((ensureApplication(), folder), screenWidth, 768), ticks(recorded.clock) {
    recorded.next = &ticks;
    mainWindow.setGeometry(112, 84, 800, 600);
}

ExoWindow::~ExoWindow() = default;

Exo& ExoWindow::open(std::int16_t numTest) {
    if (testState().NumTest == 0) testState().NumTest = numTest;
    exo_ = std::make_unique<Exo>(recorded.services(), opener, mainWindow);
    exo_->show();
    exo_->Form_Activate();
    return *exo_;
}

} // namespace zorv::test
