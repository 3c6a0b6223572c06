// The main window's print button; printing is print_pages.cpp.
#include "multim.h"

#include "platform/forms/command_button.h"

namespace zorv {

void Multim::connectSearchAndPrint() {
    connect(CommandIMPRIME, &QToolButton::clicked, this, [this] { CommandIMPRIME_Click(); });
}

} // namespace zorv
