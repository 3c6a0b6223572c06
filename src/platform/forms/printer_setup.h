#pragma once
// The printer set-up dialog as the windows that print show it (the course pages, the order
// form): shown again after each Cancel until the user confirms it. A dialog that cannot be
// shown at all (no printer system) gives one message box, "Impression impossible", instead of
// coming back without end, and nothing is printed.
class QWidget;

namespace zorv {

struct Services;

// True once the user has confirmed the dialog: printing may start on the printer chosen.
bool choosePrinter(const Services& services, QWidget* owner);

} // namespace zorv
