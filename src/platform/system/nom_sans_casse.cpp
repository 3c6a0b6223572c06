#include "nom_sans_casse.h"

#include <QDir>
#include <QFileInfo>

namespace zorv {

namespace {

bool convient(const QFileInfo& info, SorteEntree sorte) {
    if (sorte == SorteEntree::Dossier) return info.isDir();
    return info.isFile() && !info.fileName().startsWith(u'.');
}

QString joindre(const QString& dossier, const QString& nom) {
    return dossier.endsWith(u'/') ? dossier + nom : dossier + u'/' + nom;
}

} // namespace

QString entreeSansCasse(const QString& dossier, const QString& nomDonne, SorteEntree sorte) {
    QString nom = nomDonne;
    while (!nom.isEmpty() && (nom.endsWith(u' ') || nom.endsWith(u'.')))
        nom.chop(1);
    if (dossier.isEmpty() || nom.isEmpty() || nom.contains(u'/') || nom.contains(QChar(0)))
        return {};
    if (sorte == SorteEntree::Fichier && nom.startsWith(u'.')) return {};

    const QFileInfo exact(joindre(dossier, nom));
    if (convient(exact, sorte)) return exact.filePath();

    const QDir d(dossier);
    const QDir::Filters filtre = sorte == SorteEntree::Dossier
                                     ? QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden
                                     : QDir::Files;
    for (const QString& entree : d.entryList(filtre, QDir::Name)) {
        if (entree.compare(nom, Qt::CaseInsensitive) != 0) continue;
        const QFileInfo info(joindre(dossier, entree));
        if (convient(info, sorte)) return info.filePath();
    }
    return {};
}

} // namespace zorv
