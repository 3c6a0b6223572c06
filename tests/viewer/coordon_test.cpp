// The search window over a course of its own: loading, searching, the list and its two
// heights, choosing, and the main window showing the page chosen.
#include "viewer_fixture.h"

#include "common/globals.h"
#include "platform/forms/command_button.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/progress_bar.h"
#include "platform/forms/text_box.h"
#include "viewer/coordon.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::test;

namespace {

CoursePage page(int number, const char* titre, std::initializer_list<std::string> lines,
                bool moteur = true) {
    CoursePage p(std::to_string(number), std::to_string(number), markupOf(lines));
    p.titre = titre;
    p.moteur = moteur;
    return p;
}

std::vector<CoursePage> course() {
    return {
        page(1, "Accueil", {"L'énergie du cours¶"}), // the first record: never listed
        page(30, "Zinc et énergie", {"L'énergie des piles¶"}),
        page(12, "atome", {"##SI14", "L'ÉNERGIE de liaison¶"}),
        page(40, "Électron", {"Énergie d'ionisation¶"}),
        page(50, "Eau", {"énergie de l'eau¶"}, false), // not in the search
        page(60, "Atome", {"Énergie nucléaire¶"}),
        page(70, "Vide", {"Rien ici¶"}),
    };
}

double property(Form& w, const char* name) {
    return w.legacyProperty(QString::fromLatin1(name), {}).number;
}

std::vector<std::pair<std::string, int>> listed(const ListBox& l) {
    std::vector<std::pair<std::string, int>> out;
    for (int i = 0; i < l.listCount(); ++i)
        out.emplace_back(l.list(i).toStdString(), l.itemData(i));
    return out;
}

class SearchWindow : public ::testing::Test {
protected:
    void SetUp() override {
        globals() = Globals{};
        v.course(pages);
        ASSERT_EQ(v.start(), std::nullopt);
        open();
    }
    void TearDown() override { globals() = Globals{}; }
    void open() {
        w = std::make_unique<Coordon>(v.recorded.services(), v.window());
        w->Form_Load();
    }
    void search(const char* query, bool all = false) {
        w->Text1->setText(QString::fromUtf8(query));
        w->Checkmots->setValue(all ? 1 : 0);
        w->Command2_Click();
    }

    std::vector<CoursePage> pages = course();
    Viewer v;
    std::unique_ptr<Coordon> w;
};

TEST_F(SearchWindow, OpensEmptyAndShortAtTheMainWindowsPlace) {
    globals().PageChoisie = 12;
    w->Text1->setText(QStringLiteral("reste"));
    w->Form_Load();
    EXPECT_EQ(globals().PageChoisie, 0);
    EXPECT_TRUE(w->Text1->text().isEmpty());
    EXPECT_EQ(property(*w, "Height"), 1980);
    EXPECT_EQ(w->width() * 15, 7155);
    EXPECT_EQ(w->pos(), v.window().pos());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Rechercher"));
    EXPECT_FALSE(visibleFlag(*w->List2));
    EXPECT_FALSE(visibleFlag(*w->Label2));
    EXPECT_FALSE(visibleFlag(*w->Pbar1));
    EXPECT_FALSE(visibleFlag(*w->Framebase));
    EXPECT_EQ(w->Data1.recordCount(), 7);
    EXPECT_EQ(w->TextID->text(), QStringLiteral("1")) << "the bound controls show the first record";
}

TEST_F(SearchWindow, ListsTheTitlesFoundInOrderWithTheirPages) {
    search("ÉNERGIE");
    const std::vector<std::pair<std::string, int>> expected = {
        {"atome", 12}, {"Atome", 60}, {"Électron", 40}, {"Zinc et énergie", 30}};
    EXPECT_EQ(listed(*w->List2), expected);
    EXPECT_TRUE(visibleFlag(*w->List2));
    EXPECT_FALSE(visibleFlag(*w->Label2));
    EXPECT_FALSE(visibleFlag(*w->Pbar1));
    EXPECT_EQ(property(*w, "Height"), 4200);
    EXPECT_EQ(w->Pbar1->max(), 6);
    EXPECT_EQ(w->Pbar1->value(), 6) << "the bar went to the last record";
    EXPECT_EQ(w->TextID->text(), QStringLiteral("70")) << "the walk ends on the last record";

    // "Tous les mots", and a second search of the same opening emptying the list first.
    search("énergie liaison", true);
    EXPECT_EQ(listed(*w->List2), (std::vector<std::pair<std::string, int>>{{"atome", 12}}));
}

TEST_F(SearchWindow, NothingFoundShowsTheMessageWhereTheBarWas) {
    search("énergie");
    search("neutrino");
    EXPECT_EQ(w->List2->listCount(), 0);
    EXPECT_FALSE(visibleFlag(*w->List2));
    EXPECT_TRUE(visibleFlag(*w->Label2));
    EXPECT_EQ(w->Label2->caption(), QStringLiteral("Aucune page trouvée"));
    EXPECT_EQ(w->Label2->y(), w->Pbar1->y());
    EXPECT_EQ(property(*w, "Height"), 1980);
}

TEST_F(SearchWindow, TooShortQueriesLeaveTheWindowAsItWas) {
    search("énergie");
    for (const char* q : {"", "  ", "é", "a.", " ; ; "}) {
        search(q);
        EXPECT_EQ(w->List2->listCount(), 4) << q;
        EXPECT_EQ(property(*w, "Height"), 4200) << q;
        EXPECT_FALSE(visibleFlag(*w->Label2)) << q;
    }
}

TEST_F(SearchWindow, EnterInTheQueryBoxSearches) {
    w->show();
    w->Text1->setText(QStringLiteral("nucléaire"));
    QTest::keyClick(w->Text1, Qt::Key_Return);
    EXPECT_EQ(listed(*w->List2), (std::vector<std::pair<std::string, int>>{{"Atome", 60}}));
}

TEST_F(SearchWindow, ChoosingAnEntry) {
    search("énergie");
    w->Command3_Click(); // "Afficher" with nothing selected does nothing
    EXPECT_FALSE(w->isUnloaded());
    w->List2->setListIndex(2);
    w->Command3_Click();
    EXPECT_EQ(globals().PageChoisie, 40);
    EXPECT_TRUE(w->isUnloaded());

    open();
    search("énergie");
    w->List2->setListIndex(0);
    w->List2_KeyPress(13); // Enter in the list
    EXPECT_EQ(globals().PageChoisie, 12);

    open();
    search("énergie");
    w->List2_DblClick(); // nothing selected: no page, the window closes all the same
    EXPECT_EQ(globals().PageChoisie, 0);
    EXPECT_TRUE(w->isUnloaded());

    open();
    search("énergie");
    w->List2->setListIndex(1);
    w->Command1_Click(); // "Annuler"
    EXPECT_EQ(globals().PageChoisie, 0);
    EXPECT_TRUE(w->isUnloaded());
}

TEST_F(SearchWindow, TheMainWindowShowsThePageChosen) {
    v.opener.whileOpen[QStringLiteral("coordon")] = [this] {
        open();
        search("énergie");
        w->List2->setListIndex(3);
        w->List2_DblClick();
    };
    v.window().command4_Click();
    EXPECT_EQ(v.shownPage(), QStringLiteral("30"));

    v.opener.whileOpen[QStringLiteral("coordon")] = [this] {
        open();
        w->Command1_Click();
    };
    v.window().command4_Click();
    EXPECT_EQ(v.shownPage(), QStringLiteral("30")) << "nothing chosen: the page stays";
}

TEST_F(SearchWindow, PaintsItsStripAlongTheLeftEdge) {
    const QImage shown = w->grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 50), QColor(20, 100, 180));
    EXPECT_EQ(shown.pixelColor(25, 50), QColor(135, 178, 200));
    EXPECT_EQ(shown.pixelColor(50, 50), QColor(250, 255, 220));
    EXPECT_EQ(shown.pixelColor(55, 50), QColor(255, 255, 220));
}

class TinySearchWindow : public SearchWindow {
protected:
    TinySearchWindow() { pages = {page(1, "Accueil", {"énergie¶"})}; }
};

// One record: nothing to examine, and the bar keeps a range it can show.
TEST_F(TinySearchWindow, ATableOfOneRecordFindsNothing) {
    search("énergie");
    EXPECT_TRUE(visibleFlag(*w->Label2));
    EXPECT_EQ(w->Pbar1->min(), 1);
    EXPECT_GT(w->Pbar1->max(), w->Pbar1->min());
}

} // namespace
