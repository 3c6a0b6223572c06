// The page history walked with the back and forward buttons, and the chapter arrows, clicked
// on the real main window offscreen.
#include "links_fixture.h"

#include "platform/forms/command_button.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/mouse_pointer.h"

using namespace zorv;
using namespace zorv::test;

namespace {

// A page that links to every page of `cibles`, in that order.
std::string liensVers(std::initializer_list<int> cibles) {
    std::string s;
    for (int c : cibles) {
        char t[48];
        std::snprintf(t, sizeof t, "##LIERTvers %d#PAG%03d\r\n", c, c);
        s += t;
    }
    return s + "\xC2\xB6\r\n";
}

} // namespace

class Historique : public FenetreLiens {
protected:
    void SetUp() override {
        demarrer({{"1", "1", liensVers({12})},
                  {"12", "2", liensVers({30, 50})},
                  {"30", "3", liensVers({45, 30})},
                  {"45", "4", liensVers({1})},
                  {"50", "5", liensVers({1})}});
    }
    // Follows text link `i` of the page on screen.
    void suivre(int i) { cliquer(m->Labelien[static_cast<size_t>(i)]); }
    void retour() { cliquer(m->avant); }
    void avance() { cliquer(m->apres); }
    std::int16_t entry(int i) const { return m->history.Historique[static_cast<size_t>(i)]; }
    int position() const { return m->history.PosHistorique; }
    bool avantActif() const { return m->avant->isEnabled(); }
    bool apresActif() const { return m->apres->isEnabled(); }
};

TEST_F(Historique, BackAndForwardOverThreePages) {
    EXPECT_EQ(position(), 1);
    EXPECT_FALSE(avantActif());
    suivre(0); // 12
    suivre(0); // 30
    EXPECT_EQ(position(), 3);
    EXPECT_EQ(entry(1), 1);
    EXPECT_EQ(entry(2), 12);
    EXPECT_EQ(entry(3), 30);
    EXPECT_TRUE(avantActif());
    EXPECT_FALSE(apresActif());

    retour();
    EXPECT_EQ(v.pageAffichee(), QStringLiteral("12"));
    EXPECT_EQ(position(), 2);
    EXPECT_TRUE(avantActif());
    EXPECT_TRUE(apresActif());
    retour();
    EXPECT_EQ(v.pageAffichee(), QStringLiteral("1"));
    EXPECT_EQ(position(), 1);
    EXPECT_FALSE(avantActif());
    EXPECT_TRUE(apresActif());
    avance();
    EXPECT_EQ(v.pageAffichee(), QStringLiteral("12"));
    EXPECT_TRUE(apresActif()); // entry 3 still holds 30
    EXPECT_TRUE(m->history.NoterHistorique);
}

TEST_F(Historique, ANewLinkAfterGoingBackReplacesOnlyTheNextEntry) {
    suivre(0); // 12
    suivre(0); // 30
    suivre(0); // 45
    retour();
    retour();
    EXPECT_EQ(v.pageAffichee(), QStringLiteral("12"));
    suivre(1); // 50
    EXPECT_EQ(position(), 3);
    EXPECT_EQ(entry(3), 50);
    EXPECT_EQ(entry(4), 45);
    EXPECT_FALSE(apresActif());

    retour();
    EXPECT_EQ(v.pageAffichee(), QStringLiteral("12"));
    avance();
    EXPECT_EQ(v.pageAffichee(), QStringLiteral("50"));
    EXPECT_TRUE(apresActif()); // entry 4 is 45
    avance();
    EXPECT_EQ(v.pageAffichee(), QStringLiteral("45"));
    EXPECT_EQ(position(), 4);
}

TEST_F(Historique, ThePageOnScreenShownAgainIsRecordedAgain) {
    suivre(0); // 12
    suivre(0); // 30
    suivre(1); // 30 again
    EXPECT_EQ(position(), 4);
    retour();
    EXPECT_EQ(v.pageAffichee(), QStringLiteral("30"));
    EXPECT_EQ(position(), 3);
}

// 120 pages, each linking to the next.
class LongHistorique : public FenetreLiens {
protected:
    void SetUp() override {
        std::vector<PageCours> pages;
        for (int n = 1; n <= 120; ++n)
            pages.push_back({std::to_string(n), std::to_string(n), liensVers({n % 120 + 1})});
        demarrer(pages);
    }
};

TEST_F(LongHistorique, AFullHistoryLosesItsOldestPages) {
    for (int n = 2; n <= 120; ++n)
        cliquer(m->Labelien[0]);
    ASSERT_EQ(v.pageAffichee(), QStringLiteral("120"));
    const PageHistory& h = m->history;
    EXPECT_EQ(h.PosHistorique, 100);
    EXPECT_EQ(h.Historique[1], 21);
    EXPECT_EQ(h.Historique[100], 120);
    EXPECT_FALSE(m->apres->isEnabled());

    for (int i = 0; i < 99; ++i)
        cliquer(m->avant);
    EXPECT_EQ(v.pageAffichee(), QStringLiteral("21")); // pages 1 to 20 are gone
    EXPECT_EQ(h.PosHistorique, 1);
    EXPECT_FALSE(m->avant->isEnabled());

    for (int i = 0; i < 99; ++i)
        cliquer(m->apres);
    EXPECT_EQ(v.pageAffichee(), QStringLiteral("120"));
    EXPECT_EQ(h.PosHistorique, 100);
    EXPECT_FALSE(m->apres->isEnabled()); // nothing lies beyond position 100
    EXPECT_TRUE(m->avant->isEnabled());

    cliquer(m->Labelien[0]); // page 1, the 101st entry again
    EXPECT_EQ(h.Historique[100], 1);
    EXPECT_EQ(h.Historique[1], 22);
}

// A chapter of three pages in reading order, a page without a number in the middle of
// another chapter.
class Chapitre : public FenetreLiens {
protected:
    void SetUp() override {
        PageCours debut{"1", "1", liensVers({7})};
        PageCours a{"7", "2", balisage({"Premier¶"})};
        PageCours b{"8", "3", balisage({"Deuxième¶"})};
        PageCours c{"9", "4", balisage({"Troisième¶"})};
        a.suite = b.precedent = b.suite = c.precedent = true;
        PageCours sansNumero{"", "6", balisage({"Sans numéro¶"})};
        PageCours avantLui{"20", "5", liensVers({21})};
        PageCours apresLui{"21", "7", balisage({"Vingt et un¶"})};
        avantLui.suite = sansNumero.precedent = sansNumero.suite = true;
        demarrer({debut, a, b, c, avantLui, sansNumero, apresLui});
    }
};

TEST_F(Chapitre, ArrowsStepThroughTheReadingOrderAndAreRecorded) {
    cliquer(m->Labelien[0]); // page 7
    EXPECT_TRUE(m->suite->isVisible());
    EXPECT_FALSE(m->avantcours->isVisible());

    cliquer(m->suite);
    EXPECT_EQ(v.pageAffichee(), QStringLiteral("8"));
    EXPECT_EQ(m->IndexCourant, 3);
    EXPECT_TRUE(m->suite->isVisible());
    EXPECT_TRUE(m->avantcours->isVisible());
    EXPECT_EQ(m->suite->mousePointer(), pointers::Link);
    cliquer(m->suite);
    EXPECT_EQ(v.pageAffichee(), QStringLiteral("9"));
    EXPECT_FALSE(m->suite->isVisible());

    cliquer(m->avantcours);
    EXPECT_EQ(v.pageAffichee(), QStringLiteral("8"));
    EXPECT_EQ(m->avantcours->mousePointer(), pointers::Link);
    EXPECT_EQ(m->history.PosHistorique, 5); // 1, 7, 8, 9, 8

    cliquer(m->avant);
    EXPECT_EQ(v.pageAffichee(), QStringLiteral("9"));
}

TEST_F(Chapitre, APageWithoutNumberEndsTheWayForward) {
    montrer(20);
    cliquer(m->suite); // the page without a number, recorded as 0
    EXPECT_TRUE(v.pageAffichee().isEmpty());
    cliquer(m->suite); // page 21
    const PageHistory& h = m->history;
    ASSERT_EQ(h.PosHistorique, 4); // 1, 20, the page without a number, 21
    EXPECT_EQ(h.Historique[3], 0);
    EXPECT_EQ(h.Historique[4], 21);

    for (int i = 0; i < 3; ++i)
        cliquer(m->avant);
    EXPECT_EQ(v.pageAffichee(), QStringLiteral("1"));
    cliquer(m->apres);
    EXPECT_EQ(v.pageAffichee(), QStringLiteral("20"));
    EXPECT_FALSE(m->apres->isEnabled()); // the 0 after it reads as the end, 21 is out of reach
}
