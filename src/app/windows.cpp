#include "windows.h"

#include "platform/forms/modal.h"
#include "platform/system/program_end.h"
#include "viewer/maj2001.h"
#include "viewer/multim.h"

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

void Windows::start() {
    Multim& m = main();
    m.Form_Load();
    m.Form_Activate();
}

// The windows of the subsystems still to come: until they are here, their openers show
// nothing and return at once, as a window closed straight away would.
void Windows::openTest() {}
void Windows::openCalculator(CalculatorFrom) {}
void Windows::openSearch() {}
void Windows::openOrderForm() {}

void Windows::openUpdate() {
    Multim& m = main();
    Maj2001& fenetre = maj2001_.load(services_, &m);
    fenetre.Form_Load();
    showModal(fenetre, &m);
}

} // namespace zorv
