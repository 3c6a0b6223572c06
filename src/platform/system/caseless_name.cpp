#include "caseless_name.h"

#include <QDir>
#include <QFileInfo>

namespace zorv {

namespace {

bool fits(const QFileInfo& info, EntryKind sorte) {
    if (sorte == EntryKind::Folder) return info.isDir();
    return info.isFile() && !info.fileName().startsWith(u'.');
}

QString joinPath(const QString& folder, const QString& name) {
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

} // namespace

QString entryIgnoringCase(const QString& folder, const QString& nomDonne, EntryKind sorte) {
    QString name = nomDonne;
    while (!name.isEmpty() && (name.endsWith(u' ') || name.endsWith(u'.')))
        name.chop(1);
    if (folder.isEmpty() || name.isEmpty() || name.contains(u'/') || name.contains(QChar(0)))
        return {};
    if (sorte == EntryKind::File && name.startsWith(u'.')) return {};

    const QFileInfo exact(joinPath(folder, name));
    if (fits(exact, sorte)) return exact.filePath();

    const QDir d(folder);
    const QDir::Filters filtre =
        sorte == EntryKind::Folder ? QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden : QDir::Files;
    for (const QString& entry : d.entryList(filtre, QDir::Name)) {
        if (entry.compare(name, Qt::CaseInsensitive) != 0) continue;
        const QFileInfo info(joinPath(folder, entry));
        if (fits(info, sorte)) return info.filePath();
    }
    return {};
}

} // namespace zorv
