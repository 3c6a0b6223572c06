#include "help_viewer.h"

#include <QDesktopServices>
#include <QUrl>

namespace zorv {

void DesktopHelp::open(const QString& path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace zorv
