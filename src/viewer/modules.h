#pragma once
// The simulation programs of the program folder and what the flag file says of them: the
// reader of the running flags that the launcher and the closing window ask, and the check of
// the update button. The launcher itself is the main window's LancerModule (modules.cpp).
#include <QString>

#include <cstdint>

namespace zorv {

// LireEtatModules: replaces `module` with -1 when record `module` of the flag file is not
// exactly "NON", otherwise with the number of records 1 to 30 that read "OUI" once the blanks
// at both ends are dropped. A flag file that cannot be read reads as empty records.
void LireEtatModules(const QString& programFolder, std::int16_t& module);

// The update button's condition: every record 1 to 30 is exactly "NON".
bool modulesAllStopped(const QString& programFolder);

// The exercise title that module code `code` leaves in record 31 (TitresExercices); empty
// for a code without one.
QString exerciseTitle(std::int16_t code);

} // namespace zorv
