#include "caseless_name.h"

#include <QDir>
#include <QFileInfo>

namespace zorv {

namespace {

bool fits(const QFileInfo& info, EntryKind kind) {
    if (kind == EntryKind::Folder) return info.isDir();
    return info.isFile() && !info.fileName().startsWith(u'.');
}

QString joinPath(const QString& folder, const QString& name) {
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

} // namespace

QString entryIgnoringCase(const QString& folder, const QString& given, EntryKind kind) {
    QString name = given;
    while (!name.isEmpty() && (name.endsWith(u' ') || name.endsWith(u'.')))
        name.chop(1);
    if (folder.isEmpty() || name.isEmpty() || name.contains(u'/') || name.contains(QChar(0)))
        return {};
    if (kind == EntryKind::File && name.startsWith(u'.')) return {};

    const QFileInfo exact(joinPath(folder, name));
    if (fits(exact, kind)) return exact.filePath();

    const QDir d(folder);
    const QDir::Filters filter =
        kind == EntryKind::Folder ? QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden : QDir::Files;
    for (const QString& entry : d.entryList(filter, QDir::Name)) {
        if (entry.compare(name, Qt::CaseInsensitive) != 0) continue;
        const QFileInfo info(joinPath(folder, entry));
        if (fits(info, kind)) return info.filePath();
    }
    return {};
}

QString programFolderFile(const QString& programFolder, const QString& name) {
    const QString found = entryIgnoringCase(programFolder, name, EntryKind::File);
    return found.isEmpty() ? joinPath(programFolder, name) : found;
}

} // namespace zorv
