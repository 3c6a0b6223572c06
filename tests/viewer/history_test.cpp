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

// A page that links to every page of `targets`, in that order.
std::string linksTo(std::initializer_list<int> targets) {
    std::string s;
    for (int c : targets) {
        char t[48];
        std::snprintf(t, sizeof t, "##LIERTvers %d#PAG%03d\r\n", c, c);
        s += t;
    }
    return s + "\xC2\xB6\r\n";
}

} // namespace

class History : public LinksWindow {
protected:
    void SetUp() override {
        start({{"1", "1", linksTo({12})},
               {"12", "2", linksTo({30, 50})},
               {"30", "3", linksTo({45, 30})},
               {"45", "4", linksTo({1})},
               {"50", "5", linksTo({1})}});
    }
    // Follows text link `i` of the page on screen.
    void follow(int i) { click(m->Labelien[static_cast<size_t>(i)]); }
    void back() { click(m->avant); }
    void forward() { click(m->apres); }
    std::int16_t entry(int i) const { return m->history.Historique[static_cast<size_t>(i)]; }
    int position() const { return m->history.PosHistorique; }
    bool beforeEnabled() const { return m->avant->isEnabled(); }
    bool afterEnabled() const { return m->apres->isEnabled(); }
};

TEST_F(History, BackAndForwardOverThreePages) {
    EXPECT_EQ(position(), 1);
    EXPECT_FALSE(beforeEnabled());
    follow(0); // 12
    follow(0); // 30
    EXPECT_EQ(position(), 3);
    EXPECT_EQ(entry(1), 1);
    EXPECT_EQ(entry(2), 12);
    EXPECT_EQ(entry(3), 30);
    EXPECT_TRUE(beforeEnabled());
    EXPECT_FALSE(afterEnabled());

    back();
    EXPECT_EQ(v.shownPage(), QStringLiteral("12"));
    EXPECT_EQ(position(), 2);
    EXPECT_TRUE(beforeEnabled());
    EXPECT_TRUE(afterEnabled());
    back();
    EXPECT_EQ(v.shownPage(), QStringLiteral("1"));
    EXPECT_EQ(position(), 1);
    EXPECT_FALSE(beforeEnabled());
    EXPECT_TRUE(afterEnabled());
    forward();
    EXPECT_EQ(v.shownPage(), QStringLiteral("12"));
    EXPECT_TRUE(afterEnabled()); // entry 3 still holds 30
    EXPECT_TRUE(m->history.NoterHistorique);
}

TEST_F(History, ANewLinkAfterGoingBackReplacesOnlyTheNextEntry) {
    follow(0); // 12
    follow(0); // 30
    follow(0); // 45
    back();
    back();
    EXPECT_EQ(v.shownPage(), QStringLiteral("12"));
    follow(1); // 50
    EXPECT_EQ(position(), 3);
    EXPECT_EQ(entry(3), 50);
    EXPECT_EQ(entry(4), 45);
    EXPECT_FALSE(afterEnabled());

    back();
    EXPECT_EQ(v.shownPage(), QStringLiteral("12"));
    forward();
    EXPECT_EQ(v.shownPage(), QStringLiteral("50"));
    EXPECT_TRUE(afterEnabled()); // entry 4 is 45
    forward();
    EXPECT_EQ(v.shownPage(), QStringLiteral("45"));
    EXPECT_EQ(position(), 4);
}

TEST_F(History, ThePageOnScreenShownAgainIsRecordedAgain) {
    follow(0); // 12
    follow(0); // 30
    follow(1); // 30 again
    EXPECT_EQ(position(), 4);
    back();
    EXPECT_EQ(v.shownPage(), QStringLiteral("30"));
    EXPECT_EQ(position(), 3);
}

// 120 pages, each linking to the next.
class LongHistory : public LinksWindow {
protected:
    void SetUp() override {
        std::vector<CoursePage> pages;
        for (int n = 1; n <= 120; ++n)
            pages.push_back({std::to_string(n), std::to_string(n), linksTo({n % 120 + 1})});
        start(pages);
    }
};

TEST_F(LongHistory, AFullHistoryLosesItsOldestPages) {
    for (int n = 2; n <= 120; ++n)
        click(m->Labelien[0]);
    ASSERT_EQ(v.shownPage(), QStringLiteral("120"));
    const PageHistory& h = m->history;
    EXPECT_EQ(h.PosHistorique, 100);
    EXPECT_EQ(h.Historique[1], 21);
    EXPECT_EQ(h.Historique[100], 120);
    EXPECT_FALSE(m->apres->isEnabled());

    for (int i = 0; i < 99; ++i)
        click(m->avant);
    EXPECT_EQ(v.shownPage(), QStringLiteral("21")); // pages 1 to 20 are gone
    EXPECT_EQ(h.PosHistorique, 1);
    EXPECT_FALSE(m->avant->isEnabled());

    for (int i = 0; i < 99; ++i)
        click(m->apres);
    EXPECT_EQ(v.shownPage(), QStringLiteral("120"));
    EXPECT_EQ(h.PosHistorique, 100);
    EXPECT_FALSE(m->apres->isEnabled()); // nothing lies beyond position 100
    EXPECT_TRUE(m->avant->isEnabled());

    click(m->Labelien[0]); // page 1, the 101st entry again
    EXPECT_EQ(h.Historique[100], 1);
    EXPECT_EQ(h.Historique[1], 22);
}

// A chapter of three pages in reading order, a page without a number in the middle of
// another chapter.
class Chapter : public LinksWindow {
protected:
    void SetUp() override {
        CoursePage home{"1", "1", linksTo({7})};
        CoursePage a{"7", "2", markupOf({"Premier¶"})};
        CoursePage b{"8", "3", markupOf({"Deuxième¶"})};
        CoursePage c{"9", "4", markupOf({"Troisième¶"})};
        a.suite = b.precedent = b.suite = c.precedent = true;
        CoursePage withoutNumber{"", "6", markupOf({"Sans numéro¶"})};
        CoursePage before{"20", "5", linksTo({21})};
        CoursePage after{"21", "7", markupOf({"Vingt et un¶"})};
        before.suite = withoutNumber.precedent = withoutNumber.suite = true;
        start({home, a, b, c, before, withoutNumber, after});
    }
};

TEST_F(Chapter, ArrowsStepThroughTheReadingOrderAndAreRecorded) {
    click(m->Labelien[0]); // page 7
    EXPECT_TRUE(m->suite->isVisible());
    EXPECT_FALSE(m->avantcours->isVisible());

    click(m->suite);
    EXPECT_EQ(v.shownPage(), QStringLiteral("8"));
    EXPECT_EQ(m->IndexCourant, 3);
    EXPECT_TRUE(m->suite->isVisible());
    EXPECT_TRUE(m->avantcours->isVisible());
    EXPECT_EQ(m->suite->mousePointer(), pointers::Link);
    click(m->suite);
    EXPECT_EQ(v.shownPage(), QStringLiteral("9"));
    EXPECT_FALSE(m->suite->isVisible());

    click(m->avantcours);
    EXPECT_EQ(v.shownPage(), QStringLiteral("8"));
    EXPECT_EQ(m->avantcours->mousePointer(), pointers::Link);
    EXPECT_EQ(m->history.PosHistorique, 5); // 1, 7, 8, 9, 8

    click(m->avant);
    EXPECT_EQ(v.shownPage(), QStringLiteral("9"));
}

TEST_F(Chapter, APageWithoutNumberEndsTheWayForward) {
    showPage(20);
    click(m->suite); // the page without a number, recorded as 0
    EXPECT_TRUE(v.shownPage().isEmpty());
    click(m->suite); // page 21
    const PageHistory& h = m->history;
    ASSERT_EQ(h.PosHistorique, 4); // 1, 20, the page without a number, 21
    EXPECT_EQ(h.Historique[3], 0);
    EXPECT_EQ(h.Historique[4], 21);

    for (int i = 0; i < 3; ++i)
        click(m->avant);
    EXPECT_EQ(v.shownPage(), QStringLiteral("1"));
    click(m->apres);
    EXPECT_EQ(v.shownPage(), QStringLiteral("20"));
    EXPECT_FALSE(m->apres->isEnabled()); // the 0 after it reads as the end, 21 is out of reach
}
