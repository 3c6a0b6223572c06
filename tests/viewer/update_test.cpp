// The update button's refusal and the update window: its description from the flag file and
// the program file's date, its buttons, and its look.
#include "flag_fixture.h"
#include "viewer_fixture.h"

#include "platform/forms/command_button.h"
#include "platform/forms/label.h"
#include "viewer/maj2001.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::test;

namespace {

class Update : public ::testing::Test {
protected:
    void SetUp() override {
        v.course({{"1", "1", markupOf({"Accueil¶"})}});
        ASSERT_EQ(v.start(), std::nullopt);
        m = &v.window();
        v.recorded.log.clear();
    }
    void setFlag(int record, const QString& text) { test::setFlag(v.folder(), record, text); }
    void file(const QString& name, bool program) {
        QFile f(v.folder() + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        if (program) f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    // The recording file dates report a file's time of last change.
    void changedOn(const QString& name, QDate day) {
        QFile f(v.folder() + name);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime(day, QTime(12, 0)), QFileDevice::FileModificationTime));
    }

    Viewer v;
    Multim* m = nullptr;
};

TEST_F(Update, ButtonRefusesWhileAnyModuleIsNotExactlyNon) {
    const QString refusal = QStringLiteral(
        "msgbox title=\"Mise à jour impossible\" text=\"Pour effectuer une mise à jour, tous les "
        "modules du logiciel doivent être fermés\" style=48 answer=1");
    for (const QString& flag : {QStringLiteral("OUI"), QStringLiteral("NON "), QString()}) {
        SCOPED_TRACE(flag.toStdString());
        setFlag(30, flag);
        v.recorded.log.clear();
        m->Command8_Click();
        EXPECT_EQ(v.recorded.log.lines(), QStringList{refusal});
    }
    EXPECT_TRUE(v.opener.calls.isEmpty());

    setFlag(30, QStringLiteral("NON"));
    m->Command8_Click();
    EXPECT_EQ(v.opener.calls, QStringList{QStringLiteral("maj2001")});
}

TEST_F(Update, DescriptionFromTheFlagFileAndTheProgramFileDate) {
    file(QStringLiteral("zorv"), true);
    changedOn(QStringLiteral("zorv"), QDate(2001, 10, 15));
    const QString head = QStringLiteral("Descriptif du logiciel Vastelune installé :\r\n\r\n"
                                        "         Version : démonstration pour l'élève 1.0.44\r\n");
    {
        Maj2001 w(v.recorded.services(), m);
        w.Form_Load();
        EXPECT_EQ(w.Label1->caption(),
                  head + QStringLiteral("         Date de création : 15 octobre 2001\r\n"
                                        "         Type d'installation : "));
    }
    setFlag(32, QStringLiteral("version complète"));
    setFlag(33, QStringLiteral("installation réseau"));
    changedOn(QStringLiteral("zorv"), QDate(2024, 8, 1));
    Maj2001 w(v.recorded.services(), m);
    w.Form_Load();
    EXPECT_EQ(w.Label1->caption(),
              QStringLiteral("Descriptif du logiciel Vastelune installé :\r\n\r\n"
                             "         Version : version complète 1.0.44\r\n"
                             "         Date de création : 01 août 2024\r\n"
                             "         Type d'installation : installation réseau"));
}

TEST_F(Update, InstallerAndUpdaterStartMaximisedAndEndTheProgram) {
    file(QStringLiteral("installqz.exe"), true); // names matched without letter case
    file(QStringLiteral("MAJQZ.EXE"), true);
    {
        Maj2001 w(v.recorded.services(), m);
        EXPECT_EQ(endStatus([&] { w.Command1_Click(); }), 0);
        Maj2001 w2(v.recorded.services(), m);
        EXPECT_EQ(endStatus([&] { w2.Command2_Click(); }), 0);
    }
    EXPECT_EQ(v.recorded.log.lines(),
              (QStringList{QStringLiteral("start program=\"installqz.exe\""),
                           QStringLiteral("start program=\"MAJQZ.EXE\"")}));
    for (const auto& t : v.recorded.processes.tasks)
        EXPECT_EQ(t.show, Processes::Show::Maximised);
}

TEST_F(Update, MissingInstallerIsSaidAndTheWindowStays) {
    file(QStringLiteral("MAJQZ.EXE"), false); // there, but not a program
    Maj2001 w(v.recorded.services(), m);
    w.show();
    EXPECT_EQ(endStatus([&] { w.Command1_Click(); }), std::nullopt);
    EXPECT_EQ(endStatus([&] { w.Command2_Click(); }), std::nullopt);
    EXPECT_EQ(v.recorded.log.lines(),
              (QStringList{
                  QStringLiteral("start program=\"INSTALLQZ.EXE\" failed=1"),
                  QStringLiteral("msgbox title=\"Mise à jour impossible\" text=\"Le programme "
                                 "INSTALLQZ.EXE est absent du dossier du logiciel ou ne peut pas "
                                 "être lancé.\" style=48 answer=1"),
                  QStringLiteral("start program=\"MAJQZ.EXE\" failed=1"),
                  QStringLiteral("msgbox title=\"Mise à jour impossible\" text=\"Le programme "
                                 "MAJQZ.EXE est absent du dossier du logiciel ou ne peut pas "
                                 "être lancé.\" style=48 answer=1")}));
    EXPECT_TRUE(v.programEnd.statuses.empty());
    EXPECT_FALSE(w.isUnloaded());

    w.Command3_Click();
    EXPECT_TRUE(w.isUnloaded());
    EXPECT_TRUE(v.programEnd.statuses.empty());
}

TEST_F(Update, WindowLook) {
    EXPECT_EQ(updateBackgroundBlue(0, 280), 255);
    EXPECT_EQ(updateBackgroundBlue(140, 280), 128); // 127.5 rounds to even
    EXPECT_EQ(updateBackgroundBlue(280, 280), 0);

    Maj2001 w(v.recorded.services(), m);
    w.Form_Load();
    EXPECT_EQ(w.size(), QSize(421, 280));
    EXPECT_EQ(w.windowTitle(), QString());
    EXPECT_EQ(w.Command1->geometry(), QRect(16, 160, 393, 33));
    EXPECT_EQ(w.Command2->geometry(), QRect(16, 200, 393, 33));
    EXPECT_EQ(w.Command3->geometry(), QRect(16, 240, 393, 33));
    EXPECT_EQ(w.Label1->geometry(), QRect(24, 48, 369, 113));
    EXPECT_EQ(w.Command2->caption(),
              QStringLiteral("Actualiser depuis un fichier téléchargé sur le site "
                             "www.vastelune.fr"));
    const QImage shown = w.grab().toImage();
    EXPECT_EQ(shown.pixelColor(1, 0), QColor(0, 0, 255));
    EXPECT_EQ(shown.pixelColor(1, 140), QColor(0, 0, 128));
    EXPECT_EQ(shown.pixelColor(1, 279), QColor(0, 0, 1));
    // The title in white over its black shadow, in the band above the description.
    int white = 0, black = 0;
    for (int x = 0; x < 421; ++x)
        for (int y = 4; y < 40; ++y) {
            white += shown.pixelColor(x, y) == Qt::white;
            black += shown.pixelColor(x, y) == Qt::black;
        }
    EXPECT_GT(white, 100);
    EXPECT_GT(black, 20);
}

} // namespace
