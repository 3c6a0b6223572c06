#include "caseless_name.h"

#include <QDir>
#include <QFileInfo>

namespace zorv {

namespace {

bool fits(const QFileInfo& info, EntryKind sorte) {
    if (sorte == EntryKind::Folder) return info.isDir();
    return info.isFile() && !info.fileName().startsWith(u'.');
}

QString joinPath(const QString& dossier, const QString& nom) {
    return dossier.endsWith(u'/') ? dossier + nom : dossier + u'/' + nom;
}

} // namespace

QString entryIgnoringCase(const QString& dossier, const QString& nomDonne, EntryKind sorte) {
    QString nom = nomDonne;
    while (!nom.isEmpty() && (nom.endsWith(u' ') || nom.endsWith(u'.')))
        nom.chop(1);
    if (dossier.isEmpty() || nom.isEmpty() || nom.contains(u'/') || nom.contains(QChar(0)))
        return {};
    if (sorte == EntryKind::File && nom.startsWith(u'.')) return {};

    const QFileInfo exact(joinPath(dossier, nom));
    if (fits(exact, sorte)) return exact.filePath();

    const QDir d(dossier);
    const QDir::Filters filtre =
        sorte == EntryKind::Folder ? QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden : QDir::Files;
    for (const QString& entree : d.entryList(filtre, QDir::Name)) {
        if (entree.compare(nom, Qt::CaseInsensitive) != 0) continue;
        const QFileInfo info(joinPath(dossier, entree));
        if (fits(info, sorte)) return info.filePath();
    }
    return {};
}

} // namespace zorv
