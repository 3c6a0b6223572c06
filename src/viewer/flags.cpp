#include "flags.h"

#include "platform/forms/event_loop.h"
#include "platform/system/caseless_name.h"
#include "platform/system/record_file.h"

namespace zorv {

QString flagsPath(const QString& programFolder) {
    return programFolderFile(programFolder, QStringLiteral("TEMPQZ.TMP"));
}

void resetFlags(const QString& programFolder, TaskTable& tasks) {
    RecordFile fichier(flagsPath(programFolder));
    fichier.open();
    const QString non = QStringLiteral("NON");
    for (int r = kFirstModule; r <= kLastModule; ++r) {
        fichier.write(r, non);
        tasks[static_cast<std::size_t>(r)] = 0;
    }
    fichier.write(kRecordExerciseTitle, non);
    fichier.write(kRecordEdition, QStringLiteral("démonstration pour l'élève"));
    fichier.close();
    letEventsRun();
}

} // namespace zorv
