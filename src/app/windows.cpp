#include "windows.h"

#include "calculator/machine.h"
#include "common/resume.h"
#include "orderform/bondec.h"
#include "platform/forms/event_loop.h"
#include "platform/forms/modal.h"
#include "platform/system/program_end.h"
#include "viewer/maj2001.h"
#include "viewer/multim.h"

#include <QApplication>

namespace zorv {

Windows::Windows(Services services) : services_(std::move(services)) {}

Windows::~Windows() = default;

Multim& Windows::main() {
    if (!main_) {
        main_ = std::make_unique<Multim>(services_, *this);
        QObject::connect(main_.get(), &Form::unloaded, [this] { services_.programEnd.end(0); });
    }
    return *main_;
}

void Windows::startEarly(const QString& programFolder) {
    Multim::startReadingCourse(programFolder);
}

void Windows::start() {
    Multim& m = main();
    m.Form_Load();
    m.Form_Activate();
}

// Unloaded before it is shown and after it closes, so that each opening starts with an empty
// query, a hidden list and no page chosen.
void Windows::openSearch() {
    if (Coordon* open = search_.get()) open->unload();
    letEventsRun();
    Coordon& window = search_.load(services_, main());
    window.Form_Load();
    showModal(window, &main());
    letEventsRun();
    if (Coordon* open = search_.get()) open->unload();
    letEventsRun();
}

void Windows::openTest() {
    Multim& m = main();
    showModal(exo_.load(services_, *this, m), &m);
}

void Windows::openCalculator(CalculatorFrom from) {
    Multim& m = main();
    Machine& calculator = machine_.load(services_, calculator_);
    if (from == CalculatorFrom::MainWindow) {
        calculator.placeOver(m, from);
        showModal(calculator, &m);
        return;
    }
    // The test window opens it over itself, the modal window in front; a failing step of
    // its handler is skipped.
    Form* owner = qobject_cast<Form*>(QApplication::activeModalWidget());
    step([&] { calculator.placeOver(m, from); });
    step([&] { showModal(calculator, owner ? owner : &m); });
}

void Windows::openOrderForm() {
    Multim& m = main();
    showModal(bondec_.load(services_, m), &m);
}

void Windows::openUpdate() {
    Multim& m = main();
    Maj2001& fenetre = maj2001_.load(services_, &m);
    fenetre.Form_Load();
    showModal(fenetre, &m);
}

} // namespace zorv
