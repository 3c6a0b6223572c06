#include "program_folder.h"

#include <QCoreApplication>

namespace zorv {

QString withSeparator(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString programFolder() {
    return withSeparator(QCoreApplication::applicationDirPath());
}

} // namespace zorv
