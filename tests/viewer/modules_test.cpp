// The simulation programs: what LancerModule writes, asks, starts and brings forward for each
// code and state of the flag file, and what LireEtatModules reads. Stub programs (executable
// files) stand in the program folder; the recorded processes start nothing.
#include "flag_fixture.h"
#include "viewer_fixture.h"

#include "common/globals.h"
#include "viewer/modules.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::test;

namespace {

class Modules : public ::testing::Test {
protected:
    void SetUp() override {
        globals() = Globals{};
        v.course({{"1", "1", markupOf({"Accueil¶"})}});
        for (const char* name : {"module02", "module07", "module09", "module10", "module23",
                                 "module04"}) // module 4 has no program: never started
            stub(QString::fromLatin1(name));
        ASSERT_EQ(v.start(), std::nullopt);
        m = &v.window();
        v.recorded.log.clear();
    }
    void TearDown() override { globals() = Globals{}; }

    void stub(const QString& name) {
        QFile f(v.folder() + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    void setFlag(int record, const QString& text) { test::setFlag(v.folder(), record, text); }
    QString flag(int record) { return test::flag(v.folder(), record); }
    // Follows code `code` and returns the lines it caused.
    QStringList launch(std::int16_t code) {
        v.recorded.log.clear();
        m->LancerModule(code);
        return v.recorded.log.lines();
    }
    std::int32_t task(int module) const {
        return m->TachesModules[static_cast<std::size_t>(module)];
    }

    Viewer v;
    Multim* m = nullptr;
};

const QString kConfirm = QStringLiteral(
    "msgbox title=\"Vastelune\" text=\"Il y a déjà un module en cours d'exécution.\\r\\n"
    "Confirmez-vous cette commande ?\" style=36 answer=%1");
QString started(const char* name) {
    return QStringLiteral("start program=\"%1\"").arg(QLatin1String(name));
}
QString activated(const char* name) {
    return QStringLiteral("activate program=\"%1\"").arg(QLatin1String(name));
}

TEST_F(Modules, ReaderCountsBlankTrimmedOuiAndNeedsRecordMExactlyNon) {
    struct Case {
        const char* why;
        std::vector<std::pair<int, QString>> flags; // over the reset file
        std::int16_t module;
        std::int16_t result;
    };
    const Case cases[] = {
        {"nothing runs", {}, 7, 0},
        {"one runs", {{3, QStringLiteral("OUI")}}, 7, 1},
        {"blanks at both ends are dropped", {{3, QStringLiteral(" OUI ")}, {30, "OUI"}}, 7, 2},
        {"capitals only", {{3, QStringLiteral("oui")}, {4, QStringLiteral("Oui")}}, 7, 0},
        {"a tab is not a blank", {{3, QStringLiteral("\tOUI")}}, 7, 0},
        {"record m with a trailing blank", {{7, QStringLiteral("NON ")}}, 7, -1},
        {"record m running", {{7, QStringLiteral("OUI")}, {3, "OUI"}}, 7, -1},
        {"record m empty", {{7, QString()}}, 7, -1},
        {"record 20 of the closing window", {{20, QStringLiteral("OUI")}}, 20, -1},
        {"record 0 does not exist", {}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        resetFlags(v.folder(), m->TachesModules);
        for (const auto& [r, text] : c.flags)
            setFlag(r, text);
        std::int16_t module = c.module;
        LireEtatModules(v.folder(), module);
        EXPECT_EQ(module, c.result);
    }
    QFile::remove(flagsPath(v.folder()));
    std::int16_t module = 7;
    LireEtatModules(v.folder(), module); // a file that has gone reads as empty records
    EXPECT_EQ(module, -1);
}

TEST_F(Modules, CodesWriteTheirTitleBeforeAnythingIsDecided) {
    struct Case {
        std::int16_t code;
        const char* title; // record 31 afterwards
        std::int16_t numModule;
        QStringList lines;
    };
    const Case cases[] = {
        {5, "NON", 0, {}}, // module 0: nothing written, nothing started
        {11, "", 1, {}},   // module 1 has no program: the empty title all the same
        {45, "", 4, {}},   // nor has module 4, whatever lies in the folder
        {103, "Exercice 03.E20", 0, {started("module10"), activated("module10")}},
        {70, "", 0, {started("module07"), activated("module07")}},
        {236, "Exercice 06.E21", 0, {started("module23"), activated("module23")}},
        {21, "Exercice 01.E24", 0, {started("module02"), activated("module02")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        resetFlags(v.folder(), m->TachesModules);
        EXPECT_EQ(launch(c.code), c.lines);
        EXPECT_EQ(flag(kRecordExerciseTitle), QString::fromUtf8(c.title));
        EXPECT_EQ(globals().NumModule, c.numModule);
    }
    EXPECT_TRUE(v.messages.shown.empty());
}

TEST_F(Modules, FourCasesOfTaskAndRunningFlags) {
    // No task, nothing running: start, then activate.
    EXPECT_EQ(launch(70), (QStringList{started("module07"), activated("module07")}));
    EXPECT_EQ(task(7), 1);

    // Its task known and its record "OUI": no question, no start, the task brought forward.
    setFlag(7, QStringLiteral("OUI"));
    EXPECT_EQ(launch(70), (QStringList{activated("module07")}));
    EXPECT_EQ(globals().NumModule, -1);

    // It ended and left "NON", nothing else runs: a new copy, whose task replaces the old.
    v.recorded.processes.ended(QStringLiteral("module07"));
    setFlag(7, QStringLiteral("NON"));
    EXPECT_EQ(launch(70), (QStringList{started("module07"), activated("module07")}));
    EXPECT_EQ(task(7), 2);

    // It ended while another module runs: nothing started, nothing to bring forward.
    v.recorded.processes.ended(QStringLiteral("module07"));
    setFlag(3, QStringLiteral("OUI"));
    EXPECT_EQ(launch(70), QStringList());
    EXPECT_EQ(task(7), 2);

    // No task of its own while another runs: the question; No leaves nothing started (the
    // title is written all the same), Yes starts it.
    v.messages.answers.push_back(msg::AnswerNo);
    EXPECT_EQ(launch(103), (QStringList{kConfirm.arg(7)}));
    EXPECT_EQ(flag(kRecordExerciseTitle), QStringLiteral("Exercice 03.E20"));
    EXPECT_EQ(task(10), 0);
    v.messages.answers.push_back(msg::AnswerYes);
    EXPECT_EQ(launch(105),
              (QStringList{kConfirm.arg(6), started("module10"), activated("module10")}));
    EXPECT_EQ(task(10), 3);
    EXPECT_EQ(flag(kRecordExerciseTitle), QStringLiteral("Exercice 05.E20"));
}

TEST_F(Modules, ModuleMarkedRunningOutsideTheSystemIsConfirmedFirst) {
    setFlag(9, QStringLiteral("OUI")); // started by someone else: no task of ours
    EXPECT_EQ(launch(90),
              (QStringList{kConfirm.arg(6), started("module09"), activated("module09")}));
}

TEST_F(Modules, FlagFileDeletedDuringTheRunAsksBeforeAnyNewStart) {
    EXPECT_EQ(launch(70), (QStringList{started("module07"), activated("module07")}));
    ASSERT_TRUE(QFile::remove(flagsPath(v.folder())));
    // Created anew, empty: record 2 is not "NON", so module 2 is confirmed first ...
    EXPECT_EQ(launch(21),
              (QStringList{kConfirm.arg(6), started("module02"), activated("module02")}));
    EXPECT_EQ(flag(kRecordExerciseTitle), QStringLiteral("Exercice 01.E24"));
    // ... while module 7, started earlier, is only brought forward.
    EXPECT_EQ(launch(70), (QStringList{activated("module07")}));
}

TEST_F(Modules, FailedStartKeepsTheFormerTask) {
    EXPECT_EQ(launch(70), (QStringList{started("module07"), activated("module07")}));
    ASSERT_TRUE(QFile::remove(v.folder() + QStringLiteral("module07")));
    v.recorded.processes.ended(QStringLiteral("module07"));
    EXPECT_EQ(launch(70), (QStringList{started("module07") + QStringLiteral(" failed=1")}));
    EXPECT_EQ(task(7), 1); // still the old one, which has ended: nothing to activate
}

} // namespace
