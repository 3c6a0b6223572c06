#include "file_dates.h"

#include <QFileInfo>

namespace zorv {

QDateTime DiskFileDates::created(const QString& path) const {
    const QFileInfo f(path);
    if (!f.exists()) return {};
    const QDateTime birth = f.birthTime();
    return birth.isValid() ? birth : f.lastModified();
}

} // namespace zorv
