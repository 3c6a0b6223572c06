// Following the sample course's own links with the mouse: text links, icon links, a
// floating-menu entry, the chapter arrows and the history buttons.
#include "links_fixture.h"

#include "platform/forms/command_button.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"

#include <QDir>
#include <QFile>

using namespace zorv;
using namespace zorv::test;

class CoursExemple : public FenetreLiens {
protected:
    void SetUp() override {
        const QDir programme(QStringLiteral(ZORV_PROGRAM_DIR));
        ASSERT_TRUE(programme.exists(QStringLiteral("ZORV.mdb"))) << "sample course not built";
        for (const QString& f : programme.entryList(
                 {QStringLiteral("*.mdb"), QStringLiteral("*.gif"), QStringLiteral("*.jpg")},
                 QDir::Files))
            ASSERT_TRUE(QFile::copy(programme.filePath(f), v.folder() + f)) << f.toStdString();
        ASSERT_EQ(v.demarrer(), std::nullopt);
        m = &v.fenetre();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m));
    }

    Label* texte(const QString& caption) {
        for (Label* l : m->Labelien)
            if (l->isVisible() && l->caption() == caption) return l;
        ADD_FAILURE() << "no text link " << caption.toStdString();
        return nullptr;
    }
    Image* icone(const QString& tag) {
        for (Image* im : m->Imagelien)
            if (im->isVisible() && im->tag == tag) return im;
        ADD_FAILURE() << "no link image " << tag.toStdString();
        return nullptr;
    }
    void suivre(QWidget* link, const char* page) {
        ASSERT_NE(link, nullptr);
        cliquer(link);
        ASSERT_EQ(v.pageAffichee(), QString::fromLatin1(page));
    }
};

TEST_F(CoursExemple, TextIconAndMenuLinksReachTheirPages) {
    ASSERT_EQ(v.pageAffichee(), QStringLiteral("1"));
    suivre(texte(QStringLiteral("Sommaire de physique")), "28");
    suivre(texte(QStringLiteral("Les ondes, le son et la lumière")), "130");
    suivre(icone(QStringLiteral("PAG132")), "132");
    suivre(texte(QStringLiteral("Retour au début du chapitre")), "130");

    QStringList vues;
    choisirDansMenu(icone(QStringLiteral("FLOTTANT")), 2, &vues);
    EXPECT_EQ(vues.size(), 4);
    EXPECT_EQ(v.pageAffichee(), QStringLiteral("133"));

    // Back through the history, then forward again.
    const QStringList pages{"130", "132", "130", "28", "1"};
    for (const QString& p : pages) {
        cliquer(m->avant);
        EXPECT_EQ(v.pageAffichee(), p);
    }
    EXPECT_FALSE(m->avant->isEnabled());
    cliquer(m->apres);
    EXPECT_EQ(v.pageAffichee(), QStringLiteral("28"));
}

TEST_F(CoursExemple, ChapterArrowsWalkTheWavesChapter) {
    montrer(130);
    EXPECT_FALSE(m->avantcours->isVisible());
    suivre(m->suite, "131");
    suivre(m->suite, "132");
    // The second line of a two-line caption is part of the same link.
    suivre(texte(QStringLiteral("Page suivante :\r\nla lumière")), "133");
    EXPECT_FALSE(m->suite->isVisible());
    suivre(m->avantcours, "132");
    suivre(m->avantcours, "131");
    suivre(m->avantcours, "130");
}
