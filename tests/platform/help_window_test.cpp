// Our help viewer: the sample's help opened on its contents page in a window that blocks
// nothing, its pages followed within their folder only, and what the window says when the
// help file is in the legacy binary format, in none it reads, or missing.
#include "application.h"
#include "platform/forms/help_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zorv;

namespace {

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(HelpWindow, OpensTheSampleHelpOnItsContentsWithoutBlockingAnything) {
    test::ensureApplication();
    HtmlHelp help;
    help.open(QStringLiteral(ZORV_PROGRAM_DIR "/ZORV.hlp"));
    HelpWindow* w = help.window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Aide - Vastelune - Sommaire de l'aide"));
    EXPECT_TRUE(w->shownText().contains(QStringLiteral("Les boutons de la fenêtre")));

    w->follow(QStringLiteral("boutons.html"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Aide - Vastelune - Les boutons de la fenêtre"));
    EXPECT_TRUE(w->shownText().contains(QStringLiteral("Calculatrice")));
    w->contentsButton()->click();
    EXPECT_EQ(w->topic(), QStringLiteral("Sommaire de l'aide"));

    // A second request shows the same window again, on the contents page.
    w->follow(QStringLiteral("tests.html"));
    w->hide();
    help.open(QStringLiteral(ZORV_PROGRAM_DIR "/ZORV.hlp"));
    EXPECT_EQ(help.window(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->topic(), QStringLiteral("Sommaire de l'aide"));
}

TEST(HelpWindow, FollowsOnlyPagesOfItsFolder) {
    test::ensureApplication();
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ZORV.aide")));
    const QString pages = dir.filePath(QStringLiteral("ZORV.aide/"));
    write(pages + QStringLiteral("index.html"),
          "<html><head><title>Sommaire</title></head><body>"
          "<a href='../dehors.html'>dehors</a> <a href='note.txt'>note</a> "
          "<a href='http://example.org/'>site</a> <a href='page.html'>page</a></body></html>");
    write(pages + QStringLiteral("page.html"), "<html><head><title>Page</title></head></html>");
    write(pages + QStringLiteral("note.txt"), "texte");
    write(dir.filePath(QStringLiteral("dehors.html")),
          "<html><head><title>Dehors</title></head></html>");

    HelpWindow w;
    w.showHelp(dir.filePath(QStringLiteral("zorv.HLP")));
    EXPECT_EQ(w.topic(), QStringLiteral("Sommaire"));
    for (const char* href : {"../dehors.html", "note.txt", "http://example.org/", "absente.html"}) {
        SCOPED_TRACE(href);
        w.follow(QString::fromLatin1(href));
        EXPECT_EQ(w.topic(), QStringLiteral("Sommaire"));
    }
    w.follow(QStringLiteral("page.html"));
    EXPECT_EQ(w.topic(), QStringLiteral("Page"));
}

TEST(HelpWindow, SaysSoInFrenchWhenItCannotShowTheHelp) {
    test::ensureApplication();
    struct Case {
        const char* what;
        QByteArray content; // of ZORV.hlp; empty: no file
        const char* topic;
        const char* says;
    };
    const Case cases[] = {
        {"legacy", QByteArray("\x3F\x5F\x03\x00\x10\x00\x00\x00", 8), "Aide illisible",
         "au format de l'ancien système d'aide de Windows"},
        {"unknown", "du texte", "Aide illisible", "n'est pas dans un format"},
        {"missing", {}, "Aide absente", "est introuvable dans le dossier du logiciel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("ZORV.hlp"));
        if (!c.content.isEmpty()) write(file, c.content);
        HtmlHelp help;
        help.open(file);
        HelpWindow* w = help.window();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowTitle(),
                  QStringLiteral("Aide - Vastelune - ") + QString::fromUtf8(c.topic));
        EXPECT_TRUE(w->shownText().contains(QStringLiteral("« ZORV.hlp »")));
        EXPECT_TRUE(w->shownText().contains(QString::fromUtf8(c.says)))
            << w->shownText().toStdString();
        EXPECT_FALSE(w->contentsButton()->isEnabled());
    }
}
