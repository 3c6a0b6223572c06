#pragma once
// What the viewer asks of the outside world, handed to the main window when it is made: the
// real implementations in the program, test ones in the tests.
#include <QString>

namespace zorv {

class Screen;
class MessageBoxes;
class ProgramEnd;

struct Services {
    Screen& screen;
    MessageBoxes& messages;
    ProgramEnd& programEnd;
    QString programFolder; // ends with "/"
};

// Gives the event loop one turn (the legacy DoEvents).
void letEventsRun();

} // namespace zorv
