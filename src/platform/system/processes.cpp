#include "processes.h"

#include "caseless_name.h"
#include "window_walk.h"

#include <QFileInfo>
#include <QProcess>

namespace zorv {

ProgramStarter::ProgramStarter(QString programFolder, DesktopWindows& desktop)
    : folder_(std::move(programFolder)), desktop_(desktop) {}

std::int32_t ProgramStarter::start(const QString& name, Show) {
    // Only a file of the program folder itself: a name with a folder part starts nothing.
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\')) return 0;
    const QString path = entryIgnoringCase(folder_, name, EntryKind::File);
    if (path.isEmpty() || !QFileInfo(path).isExecutable()) return 0;
    qint64 pid = 0;
    if (!QProcess::startDetached(path, {}, folder_, &pid)) return 0;
    return static_cast<std::int32_t>(pid);
}

void ProgramStarter::activate(std::int32_t task) {
    if (task > 0) desktop_.activateProcess(task);
}

} // namespace zorv
