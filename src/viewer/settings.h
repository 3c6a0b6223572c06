#pragma once
// Fixed values of this build that the publisher chooses: the simulation programs by module
// number, the window-title fragments the closing window asks to quit, the clean-up program,
// the program's version, the publisher's web address and the footer of printed pages. Every
// program the viewer starts by itself is named here or in the update window (installer and
// updater).
#include <QString>

#include <array>

namespace zorv {

// The program file of module `module` in the program folder (ProgrammesModules); empty for a
// module without a program. Only modules 2, 7, 9, 10 and 23 have one.
QString programmeModule(int module);

// FragmentsTitres: one fragment per pass of the closing window, 0 to 19. Fragment 0 begins
// the title of the help viewer's window, 1 to 5 those of the five simulation programs, 6, 7
// and 9 to 19 those of the companion programs; 8 is empty (it matches no window).
inline constexpr int kFragmentCount = 20;
QString fragmentTitre(int pass);

// ProgrammeNettoyage: started from the program folder at shut-down.
QString programmeNettoyage();

// The program's own file in the program folder, whose date the update window shows.
QString fichierProgramme();

// The program's version as the update window shows it: major.minor.revision.
inline constexpr int kVersionMajor = 1, kVersionMinor = 0, kVersionRevision = 44;

// The publisher's web site, written after the updater button's caption.
QString adresseSite();

// The footer line of every printed course page: the brand, the edition, the publisher and
// the year.
QString piedDePage();

} // namespace zorv
