#include "program_folder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace zorv {

QString withSeparator(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString programFolder() {
    if (QCoreApplication::instance()) return withSeparator(QCoreApplication::applicationDirPath());
    // Before the application object exists: the folder of the executable the system runs.
    return withSeparator(
        QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath());
}

} // namespace zorv
