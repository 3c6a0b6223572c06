#include "flags.h"

#include "platform/forms/event_loop.h"
#include "platform/system/caseless_name.h"
#include "platform/system/record_file.h"

namespace zorv {

QString flagsPath(const QString& programFolder) {
    return programFolderFile(programFolder, QStringLiteral("TEMPQZ.TMP"));
}

void resetFlags(const QString& programFolder, TaskTable& tasks) {
    RecordFile file(flagsPath(programFolder));
    file.open();
    const QString non = QStringLiteral("NON");
    for (int r = kFirstModule; r <= kLastModule; ++r) {
        file.write(r, non);
        tasks[static_cast<std::size_t>(r)] = 0;
    }
    file.write(kRecordExerciseTitle, non);
    file.write(kRecordEdition, QStringLiteral("démonstration pour l'élève"));
    file.close();
    letEventsRun();
}

} // namespace zorv
