#include "system_services.h"

namespace zorv {

SystemServices::SystemServices(QString folder)
    : programFolder(std::move(folder)), processes(programFolder, windowWalk) {}

Services SystemServices::services() {
    return {screen,     messages,  programEnd, printer, printer, clock, timers,        processes,
            windowWalk, fileDates, help,       beep,    drives,  watch, programFolder, &sound};
}

} // namespace zorv
