#pragma once
// The system's own implementation of every service, as the program uses them.
#include "platform/forms/beep.h"
#include "platform/forms/help_window.h"
#include "platform/forms/message_box.h"
#include "platform/forms/screen.h"
#include "platform/forms/system_printer.h"
#include "platform/forms/timer.h"
#include "platform/media/sound_output.h"
#include "platform/services.h"
#include "platform/system/clock.h"
#include "platform/system/drives.h"
#include "platform/system/file_dates.h"
#include "platform/system/processes.h"
#include "platform/system/program_end.h"
#include "platform/system/window_walk.h"
#include "platform/window_watch.h"

namespace zorv {

class SystemServices {
public:
    // The program folder ends with "/".
    explicit SystemServices(QString programFolder);

    Services services();

    QString programFolder;
    DisplayScreen screen;
    DialogMessageBoxes messages;
    ProcessEnd programEnd;
    SystemPrinter printer;
    SystemClock clock;
    LoopTimers timers;
    DesktopWindows windowWalk;
    ProgramStarter processes;
    DiskFileDates fileDates;
    HtmlHelp help;
    DesktopBeep beep;
    MachineDrives drives;
    WindowWatch watch; // nothing watches the program
    DeviceSound sound;
};

} // namespace zorv
