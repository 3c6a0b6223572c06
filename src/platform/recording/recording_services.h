#pragma once
// One of each recording implementation, sharing one trace, handed over as the Services: what
// the tests and zorv-script give the windows in place of the system's.
#include "platform/recording/answers.h"
#include "platform/recording/recorded.h"
#include "platform/recording/recorded_printer.h"
#include "platform/recording/virtual_clock.h"
#include "platform/services.h"

namespace zorv {

class RecordingServices {
public:
    // A screen of the given size; `programFolder` ends with "/". Lines go to `log`.
    RecordingServices(QString programFolder, int screenWidth = 1024, int screenHeight = 768);

    Services services();
    // The trace every line goes to.
    TraceLog log;
    QString programFolder;
    FixedScreen screen;
    ScriptedMessageBoxes messages;
    RecordedEnd programEnd;
    RecordedPrinter printer;
    ScriptedPrinterDialog printerDialog;
    VirtualClock clock;
    RecordedProcesses processes;
    RecordedWindows windows;
    RecordedFileDates fileDates;
    RecordedHelp help;
    CountedBeep beep;
    FixedDrives drives;
    RecordedWatch watch;
    RecordedSound sound;
    // Where the services' watch passes on what it is told (zorv-script's driver).
    WindowWatch* next = nullptr;

private:
    class Watch;
    std::unique_ptr<WindowWatch> forward_;
};

} // namespace zorv
