// Leaving the course: the confirmation on every way of closing the main window, the closing
// window's sequence (quit requests by title fragment, the clean-up program, the end) and its
// look. What the sequence posts is also read through zorv-script (shutdown*.script).
#include "flag_fixture.h"
#include "viewer_fixture.h"

#include "common/globals.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "viewer/fermeur.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::test;

namespace {

class Shutdown : public ::testing::Test {
protected:
    void SetUp() override {
        globals() = Globals{};
        v.course({{"1", "1", markupOf({"Accueil¶"})}});
        ASSERT_EQ(v.start(), std::nullopt);
        m = &v.window();
        m->show();
        v.recorded.log.clear();
    }
    void TearDown() override { globals() = Globals{}; }

    void setFlag(int record, const QString& text) { test::setFlag(v.folder(), record, text); }

    Viewer v;
    Multim* m = nullptr;
};

const QString kConfirm = QStringLiteral(
    "msgbox title=\"Quitter\" text=\"Attention: sortie du logiciel.\" style=33 answer=%1");

TEST_F(Shutdown, CancelLeavesTheWindowAndEverythingElse) {
    setFlag(7, QStringLiteral("OUI"));
    v.recorded.windows.appear(QStringLiteral("Module 07 - Vastelune"));
    v.messages.answers.push_back(msg::AnswerCancel);
    EXPECT_EQ(endStatus([&] { m->close(); }), std::nullopt); // its close box
    v.messages.answers.push_back(msg::AnswerCancel);
    EXPECT_EQ(endStatus([&] { m->Command14_Click(); }), std::nullopt);
    EXPECT_EQ(v.recorded.log.lines(), (QStringList{kConfirm.arg(2), kConfirm.arg(2)}));
    EXPECT_FALSE(m->isUnloaded());
    EXPECT_TRUE(m->isVisible());
    EXPECT_TRUE(v.programEnd.statuses.empty());
}

TEST_F(Shutdown, ConfirmedCloseRestoresHidesCleansUpAndEnds) {
    QFile nettoyage(v.folder() + QStringLiteral("nettoyage"));
    ASSERT_TRUE(nettoyage.open(QIODevice::WriteOnly));
    nettoyage.setPermissions(nettoyage.permissions() | QFileDevice::ExeOwner);
    nettoyage.close();
    v.recorded.windows.appear(QStringLiteral("Module 07 - Vastelune"));
    m->setWindowState(Qt::WindowMinimized);

    // Nothing marked running: no window is asked to quit.
    EXPECT_EQ(endStatus([&] { m->Command14_Click(); }), 0);
    EXPECT_EQ(v.recorded.log.lines(),
              (QStringList{kConfirm.arg(1), QStringLiteral("open window=Fermeur"),
                           QStringLiteral("start program=\"nettoyage\"")}));
    EXPECT_FALSE(m->windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(m->isHidden());
    EXPECT_EQ(globals().NumModule, 0);
    EXPECT_EQ(v.programEnd.statuses, std::vector<int>{0});
}

TEST_F(Shutdown, QuitRequestsPassByPassToTitlesHoldingAFragment) {
    setFlag(9, QStringLiteral("OUI"));
    for (const char* title : {
             "Compagnon 19 - Vastelune",                     // pass 19
             "",                                             // no title: never
             "Module 07 - Vastelune",                        // pass 2
             "Aide - Vastelune : Module 02 - Vastelune",     // passes 0 and 1
             "Module 10 - Vastelune, Module 10 - Vastelune", // pass 4, once
             "module 23 - vastelune",                        // letter case counts
             "Compagnon 08 - Vastelune",                     // fragment 8 is empty
             "Vastelune - BRUNAX",                           // the course itself
         })
        v.recorded.windows.appear(QString::fromUtf8(title));
    EXPECT_EQ(endStatus([&] { m->Command14_Click(); }), 0);
    EXPECT_EQ(v.recorded.windows.quitRequests,
              (std::vector<QString>{QStringLiteral("Aide - Vastelune : Module 02 - Vastelune"),
                                    QStringLiteral("Aide - Vastelune : Module 02 - Vastelune"),
                                    QStringLiteral("Module 07 - Vastelune"),
                                    QStringLiteral("Module 10 - Vastelune, Module 10 - Vastelune"),
                                    QStringLiteral("Compagnon 19 - Vastelune")}));
    EXPECT_EQ(globals().NumModule, 1);
}

TEST_F(Shutdown, Record20NotExactlyNonAsksNoWindow) {
    setFlag(7, QStringLiteral("OUI"));
    v.recorded.windows.appear(QStringLiteral("Module 07 - Vastelune"));
    for (const QString& record20 : {QStringLiteral("OUI"), QStringLiteral("NON ")}) {
        SCOPED_TRACE(record20.toStdString());
        setFlag(20, record20);
        Fermeur fermeur(v.recorded.services(), *m);
        EXPECT_EQ(endStatus([&] { fermeur.Form_Activate(); }), 0);
        EXPECT_TRUE(v.recorded.windows.quitRequests.empty());
        EXPECT_EQ(globals().NumModule, -1);
    }
}

TEST_F(Shutdown, ClosingWindowLook) {
    EXPECT_EQ(closingBandColour(0), QColor(20, 100, 180));
    EXPECT_EQ(closingBandColour(50), QColor(135, 178, 210)); // 177.5 rounds to even
    EXPECT_EQ(closingBandColour(100), QColor(250, 255, 240));

    Fermeur fermeur(v.recorded.services(), *m);
    EXPECT_EQ(fermeur.size(), QSize(549, 70));
    EXPECT_EQ(fermeur.windowTitle(), QString());
    EXPECT_EQ(fermeur.Label1->caption(),
              QStringLiteral("Fermeture du logiciel Veuillez patienter quelques instants..."));
    EXPECT_EQ(fermeur.Label1->geometry().topLeft(), QPoint(72, 24));
    EXPECT_EQ(fermeur.Image1->geometry(), QRect(16, 16, 32, 32));
    const QImage shown = fermeur.grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 69), QColor(20, 100, 180));
    EXPECT_EQ(shown.pixelColor(100, 2), QColor(250, 255, 240));
    EXPECT_EQ(shown.pixelColor(540, 2), QColor(255, 255, 240)); // the background
    // The caption is drawn in its colour over the background.
    bool caption = false;
    for (int x = 72; x < 519 && !caption; ++x)
        for (int y = 24; y < 43 && !caption; ++y)
            caption = shown.pixelColor(x, y) == QColor(20, 100, 180);
    EXPECT_TRUE(caption);
}

} // namespace
