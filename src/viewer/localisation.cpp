#include "localisation.h"

#include "platform/forms/message_box.h"
#include "platform/system/caseless_name.h"

namespace zorv {

namespace {

struct Trouve {
    QString dossier; // the drive's folder, ending with "/"
    QString chemin;  // the file in it
};

// One scan, Z down to A; the first drive whose folder holds the file wins.
Trouve scanner(const QString& nom, const QString& dossierDisque, DriveSource& lecteurs) {
    const DriveTable table = lecteurs.table();
    for (char letter = 'Z'; letter >= 'A'; --letter) {
        const QString root = table.root(letter);
        if (root.isEmpty()) continue;
        const QString dossier = entryIgnoringCase(root, dossierDisque, EntryKind::Folder);
        if (dossier.isEmpty()) continue;
        const QString chemin = entryIgnoringCase(dossier, nom, EntryKind::File);
        if (!chemin.isEmpty()) return {dossier + u'/', chemin};
    }
    return {};
}

// The drive scan with the box that asks for the disc, for as long as the user retries.
Trouve scannerEtDemander(const QString& nom, const QString& dossierDisque, AccesDisque& disque,
                         MessageBoxes& messages) {
    for (;;) {
        Trouve t = scanner(nom, dossierDisque, *disque.lecteurs);
        if (!t.chemin.isEmpty()) return t;
        const int reponse =
            messages.show(kTexteCdRom, msg::RetryCancel | msg::Exclamation, kTitreCdRom);
        if (reponse != msg::AnswerRetry) {
            disque.bip->beep();
            return {};
        }
    }
}

bool blanc(const QString& nom) {
    for (QChar c : nom)
        if (c != u' ') return false;
    return true;
}

} // namespace

QString sansDossier(const QString& nom) {
    const qsizetype barre = nom.lastIndexOf(u'\\');
    return barre < 0 ? nom : nom.mid(barre + 1);
}

void findDataFile(QString& nom, const QString& dossierProgramme, AccesDisque& disque,
                  MessageBoxes& messages) {
    if (blanc(nom)) return;
    const QString seul = sansDossier(nom);
    const QString ici = entryIgnoringCase(dossierProgramme, seul, EntryKind::File);
    if (!ici.isEmpty()) {
        nom = ici;
        return;
    }
    nom = scannerEtDemander(seul, kDossierImages, disque, messages).chemin;
}

void chercherFichierVideo(QString& nom, QString& dossierVideo, AccesDisque& disque,
                          MessageBoxes& messages) {
    if (blanc(nom)) return;
    const Trouve t = scannerEtDemander(sansDossier(nom), kDossierVideos, disque, messages);
    if (!t.chemin.isEmpty()) dossierVideo = t.dossier;
    nom = t.chemin;
}

} // namespace zorv
