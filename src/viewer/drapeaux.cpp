#include "drapeaux.h"

#include "platform/system/record_file.h"
#include "services.h"

namespace zorv {

QString cheminDrapeaux(const QString& dossierProgramme) {
    return dossierProgramme + QStringLiteral("TEMPQZ.TMP");
}

void reinitialiserDrapeaux(const QString& dossierProgramme, TableTaches& taches) {
    RecordFile fichier(cheminDrapeaux(dossierProgramme));
    fichier.open();
    const QString non = QStringLiteral("NON");
    for (int r = kPremierModule; r <= kDernierModule; ++r) {
        fichier.write(r, non);
        taches[static_cast<std::size_t>(r)] = 0;
    }
    fichier.write(kRecordTitreExercice, non);
    fichier.write(kRecordEdition, QStringLiteral("démonstration pour l'élève"));
    fichier.close();
    donnerTour();
}

} // namespace zorv
