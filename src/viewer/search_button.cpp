// The main window's search and print buttons: the search window opens modally over the
// main window, which then shows the page chosen there; printing is print_pages.cpp.
#include "multim.h"

#include "common/globals.h"
#include "common/link_code.h"
#include "platform/forms/command_button.h"

namespace zorv {

void Multim::connectSearchAndPrint() {
    connect(command4, &QToolButton::clicked, this, [this] { command4_Click(); });
    connect(CommandIMPRIME, &QToolButton::clicked, this, [this] { CommandIMPRIME_Click(); });
}

void Multim::command4_Click() {
    // The opener unloads the window before and after showing it, with an event turn
    // between each step, so that every opening starts afresh.
    opener_.openSearch();
    if (globals().PageChoisie != 0) followCopy(CodeLien::pageCode(globals().PageChoisie));
}

} // namespace zorv
