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

class SampleCourseLinks : public LinksWindow {
protected:
    void SetUp() override {
        const QDir program(QStringLiteral(ZORV_PROGRAM_DIR));
        ASSERT_TRUE(program.exists(QStringLiteral("ZORV.mdb"))) << "sample course not built";
        for (const QString& f : program.entryList(
                 {QStringLiteral("*.mdb"), QStringLiteral("*.gif"), QStringLiteral("*.jpg")},
                 QDir::Files))
            ASSERT_TRUE(QFile::copy(program.filePath(f), v.folder() + f)) << f.toStdString();
        ASSERT_EQ(v.start(), std::nullopt);
        m = &v.window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m));
    }

    Label* text(const QString& caption) {
        for (Label* l : m->Labelien)
            if (l->isVisible() && l->caption() == caption) return l;
        ADD_FAILURE() << "no text link " << caption.toStdString();
        return nullptr;
    }
    Image* icon(const QString& tag) {
        for (Image* im : m->Imagelien)
            if (im->isVisible() && im->tag == tag) return im;
        ADD_FAILURE() << "no link image " << tag.toStdString();
        return nullptr;
    }
    void follow(QWidget* link, const char* page) {
        ASSERT_NE(link, nullptr);
        click(link);
        ASSERT_EQ(v.shownPage(), QString::fromLatin1(page));
    }
};

TEST_F(SampleCourseLinks, TextIconAndMenuLinksReachTheirPages) {
    ASSERT_EQ(v.shownPage(), QStringLiteral("1"));
    follow(text(QStringLiteral("Sommaire de physique")), "28");
    follow(text(QStringLiteral("Les ondes, le son et la lumière")), "130");
    follow(icon(QStringLiteral("PAG132")), "132");
    follow(text(QStringLiteral("Retour au début du chapitre")), "130");

    QStringList views;
    pickFromMenu(icon(QStringLiteral("FLOTTANT")), 2, &views);
    EXPECT_EQ(views.size(), 4);
    EXPECT_EQ(v.shownPage(), QStringLiteral("133"));

    // Back through the history, then forward again.
    const QStringList pages{"130", "132", "130", "28", "1"};
    for (const QString& p : pages) {
        click(m->avant);
        EXPECT_EQ(v.shownPage(), p);
    }
    EXPECT_FALSE(m->avant->isEnabled());
    click(m->apres);
    EXPECT_EQ(v.shownPage(), QStringLiteral("28"));
}

TEST_F(SampleCourseLinks, ChapterArrowsWalkTheWavesChapter) {
    showPage(130);
    EXPECT_FALSE(m->avantcours->isVisible());
    follow(m->suite, "131");
    follow(m->suite, "132");
    // The second line of a two-line caption is part of the same link.
    follow(text(QStringLiteral("Page suivante :\r\nla lumière")), "133");
    EXPECT_FALSE(m->suite->isVisible());
    follow(m->avantcours, "132");
    follow(m->avantcours, "131");
    follow(m->avantcours, "130");
}
