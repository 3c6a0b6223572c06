#pragma once
// Everything the windows ask of the outside world, handed to every window when it is made:
// the system's own implementations in the program (system_services.h), recording ones in
// the tests and in zorv-script (platform/recording/). Nothing outside the platform layer
// reaches the system any other way.
#include <QString>

namespace zorv {

class Clock;
class DriveSource;
class FileDates;
class HelpViewer;
class MessageBoxes;
class Printer;
class PrinterDialog;
class Processes;
class ProgramEnd;
class Screen;
class SoundOutput;
class SystemBeep;
class Timers;
class WindowWalk;
class WindowWatch;

struct Services {
    Screen& screen;
    MessageBoxes& messages;
    ProgramEnd& programEnd;
    Printer& printer;
    PrinterDialog& printerDialog;
    Clock& clock;   // today's date
    Timers& timers; // timer ticks and the video's clock
    Processes& processes;
    WindowWalk& windowWalk;
    FileDates& fileDates;
    HelpViewer& help;
    SystemBeep& beep;
    DriveSource& drives; // the drive table of the disc scan
    WindowWatch& watch;
    QString programFolder;        // ends with "/"
    SoundOutput* sound = nullptr; // the video's sound; none: videos play silently
};

} // namespace zorv
