// Starting the simulation programs from "EXE" codes, and the running flags they leave in the
// flag file.
#include "modules.h"

#include "common/blanks.h"
#include "common/globals.h"
#include "common/resume.h"
#include "flags.h"
#include "multim.h"
#include "platform/forms/event_loop.h"
#include "platform/forms/message_box.h"
#include "platform/system/processes.h"
#include "platform/system/record_file.h"
#include "settings.h"

#include <cmath>

namespace zorv {

namespace {

struct ExerciseTitle {
    std::int16_t code;
    const char* title;
};

constexpr ExerciseTitle kTitresExercices[] = {
    {21, "Exercice 01.E24"},  {22, "Exercice 02.E24"},  {103, "Exercice 03.E20"},
    {105, "Exercice 05.E20"}, {233, "Exercice 03.E21"}, {234, "Exercice 04.E21"},
    {235, "Exercice 05.E21"}, {236, "Exercice 06.E21"},
};

} // namespace

QString exerciseTitle(std::int16_t code) {
    for (const ExerciseTitle& t : kTitresExercices)
        if (t.code == code) return QString::fromLatin1(t.title);
    return {};
}

void LireEtatModules(const QString& programFolder, std::int16_t& module) {
    RecordFile fichier(flagsPath(programFolder));
    fichier.open();
    QString s;
    fichier.read(module, s);
    std::int16_t count = 0;
    for (int r = kFirstModule; r <= kLastModule; ++r) {
        QString flag;
        fichier.read(r, flag);
        if (trimBlanks(flag) == QLatin1String("OUI")) ++count;
    }
    fichier.close();
    module = s == QLatin1String("NON") ? count : std::int16_t(-1);
}

bool modulesAllStopped(const QString& programFolder) {
    RecordFile fichier(flagsPath(programFolder));
    fichier.open();
    bool stopped = true;
    for (int r = kFirstModule; r <= kLastModule; ++r) {
        QString flag;
        fichier.read(r, flag);
        stopped = stopped && flag == QLatin1String("NON");
    }
    fichier.close();
    return stopped;
}

void Multim::LancerModule(std::int16_t& code) {
    std::int16_t& NumModule = globals().NumModule;
    const int m = static_cast<int>(std::floor(code / 10.0));
    NumModule = static_cast<std::int16_t>(m);
    if (m == 0) return;

    // The title goes into record 31 before anything else is decided: a module without a
    // program, or a start the user declines, leaves it there too.
    step([&] {
        RecordFile fichier(flagsPath(services_.programFolder));
        fichier.open();
        fichier.write(kRecordExerciseTitle, exerciseTitle(code));
        letEventsRun();
        fichier.close();
    });

    const QString programme = programmeModule(m);
    if (programme.isEmpty()) return;
    std::int32_t& tache = TachesModules[static_cast<std::size_t>(m)];

    LireEtatModules(services_.programFolder, NumModule);
    const std::int16_t r = NumModule;
    if (tache == 0 && r != 0) {
        const int answer =
            services_.messages.show(QStringLiteral("Il y a déjà un module en cours d'exécution.\r\n"
                                                   "Confirmez-vous cette commande ?"),
                                    msg::YesNo + msg::Question, QStringLiteral("Vastelune"));
        if (answer == msg::AnswerNo) return;
    }
    if (tache == 0 || r == 0) {
        const std::int32_t id = services_.processes.start(programme, Processes::Show::Normal);
        if (id != 0) tache = id;
    }
    services_.processes.activate(tache);
}

} // namespace zorv
