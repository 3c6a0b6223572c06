// The link dispatcher and AllerIndex: which code does what, and what an unusable code leaves.
#include "viewer_fixture.h"

#include "common/globals.h"
#include "common/test_state.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "renderer/render_state.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::test;

namespace {

std::vector<CoursePage> course() {
    std::vector<CoursePage> pages;
    pages.push_back({"1", "1", markupOf({"Accueil¶"})});
    pages.push_back({"161", "20", markupOf({"Crédits¶"})});
    pages.push_back({"61", "21", markupOf({"Soixante et un¶"})});
    pages.push_back({"42", "22", markupOf({"Quarante-deux¶"})});
    pages.push_back({"12", "3", markupOf({"Douze¶"})});
    return pages;
}

} // namespace

class Dispatch : public ::testing::Test {
protected:
    void SetUp() override {
        globals() = Globals{};
        testState() = TestState{};
        v.course(course());
        ASSERT_EQ(v.start(), std::nullopt);
        m = &v.window();
    }
    void TearDown() override {
        globals() = Globals{};
        testState() = TestState{};
    }
    // Shows page 12 first, so that "nothing happened" can be seen.
    void fromPage12() {
        QString c = QStringLiteral("PAG012");
        m->SuivreLien(c);
        ASSERT_EQ(v.shownPage(), QStringLiteral("12"));
    }

    Viewer v;
    Multim* m = nullptr;
};

TEST_F(Dispatch, CodesOfEachPrefix) {
    struct Case {
        const char* code;
        const char* page;             // page on screen afterwards ("12": unchanged)
        int module, test, orderForms; // NumModule after it (-1: untouched), test opened
        int records;                  // pages added to the history
    };
    const Case cas[] = {
        {"PAG161", "161", -1, -1, 0, 1},
        {"PAG161X", "61", -1, -1, 0, 1}, // only the last three characters are read
        {"PAG1", "1", -1, -1, 0, 1},     // 'AG1' reads 0: entry 0, the first record
        {"PAG999", "12", -1, -1, 0, 1},  // beyond the table: the current page again
        {"PAG013", "1", -1, -1, 0, 1},   // within the table, no record: the first record
        {"pag161", "12", -1, -1, 0, 0},
        {" PAG161", "12", -1, -1, 0, 0},
        {"", "12", -1, -1, 0, 0},
        {"PA", "12", -1, -1, 0, 0},
        {"XYZ001", "12", -1, -1, 0, 0},
        {"EXE070", "12", 0, -1, 0, 0}, // module 7: the flag reader's count, none running
        {"EXE23", "12", 0, -1, 0, 0},  // 'E23' reads 0
        {"EXO005", "12", -1, 5, 0, 0},
        {"BDC999", "12", -1, -1, 1, 0},
        {"BDC", "12", -1, -1, 1, 0},
    };
    for (const Case& c : cas) {
        SCOPED_TRACE(c.code);
        fromPage12();
        v.opener.calls.clear();
        globals() = Globals{};
        testState() = TestState{};
        globals().NumModule = -1;
        const int avant = m->history.PosHistorique;
        QString code = QString::fromUtf8(c.code);
        m->SuivreLien(code);
        EXPECT_EQ(v.shownPage(), QString::fromLatin1(c.page));
        EXPECT_EQ(m->history.PosHistorique - avant, c.records);
        EXPECT_EQ(globals().NumModule, c.module);
        EXPECT_EQ(v.opener.calls.count(QStringLiteral("exo")), c.test < 0 ? 0 : 1);
        EXPECT_EQ(testState().NumTest, c.test < 0 ? 0 : c.test);
        EXPECT_EQ(v.opener.calls.count(QStringLiteral("bondec")), c.orderForms);
        EXPECT_EQ(code, QString::fromUtf8(c.code));
        EXPECT_EQ(m->mousePointer(), 0);
        EXPECT_EQ(renderState().FormeSource, static_cast<MarkupForm*>(m));
    }
}

TEST_F(Dispatch, PageCodeSetsTheCurrentIndexFromTheRecord) {
    QString c = QStringLiteral("PAG161");
    m->SuivreLien(c);
    EXPECT_EQ(m->IndexCourant, 20);
    c = QStringLiteral("PAG999"); // not positioned: the index is read back from the same record
    m->SuivreLien(c);
    EXPECT_EQ(m->IndexCourant, 20);
}

TEST_F(Dispatch, LeavingATestForAPageShowsItAndRewritesTheCode) {
    v.opener.whileOpen[QStringLiteral("exo")] = [] { testState().PageRetourTest = 42; };
    QString code = QStringLiteral("EXO003");
    m->SuivreLien(code);
    EXPECT_EQ(v.opener.calls, QStringList{QStringLiteral("exo")});
    EXPECT_EQ(testState().NumTest, 3);
    EXPECT_EQ(code, QStringLiteral("PAG042"));
    EXPECT_EQ(v.shownPage(), QStringLiteral("42"));
    EXPECT_EQ(m->mousePointer(), 0);
    EXPECT_TRUE(visibleFlag(*m->btexo));
    EXPECT_TRUE(visibleFlag(*m->Label16));
    EXPECT_EQ(testState().PageRetourTest, 42); // left for the test window to clear
}

TEST_F(Dispatch, ASuspendedTestOpensAgainAndAClosedOneHidesTheReturnControls) {
    testState().NumTest = 3; // left through a course link earlier
    m->btexo->show();
    m->Label16->show();
    fromPage12();
    QString code = QStringLiteral("EXO005");
    m->SuivreLien(code); // the test window closed without a page
    EXPECT_EQ(testState().NumTest, 3);
    EXPECT_EQ(code, QStringLiteral("EXO005"));
    EXPECT_EQ(v.shownPage(), QStringLiteral("12"));
    EXPECT_FALSE(visibleFlag(*m->btexo));
    EXPECT_FALSE(visibleFlag(*m->Label16));
}

TEST_F(Dispatch, AllerIndex) {
    fromPage12();
    std::int32_t i = 21;
    m->AllerIndex(i);
    EXPECT_EQ(v.shownPage(), QStringLiteral("61"));
    EXPECT_EQ(m->IndexCourant, 21);

    const int avant = m->history.PosHistorique;
    i = 500; // beyond the table: the current page again, recorded again
    m->AllerIndex(i);
    EXPECT_EQ(v.shownPage(), QStringLiteral("61"));
    EXPECT_EQ(m->history.PosHistorique, avant + 1);

    i = 4; // no record carries it: the first record
    m->AllerIndex(i);
    EXPECT_EQ(v.shownPage(), QStringLiteral("1"));
    EXPECT_EQ(i, 4);
    EXPECT_EQ(m->mousePointer(), 0);
}

TEST_F(Dispatch, FixedButtonsFollowTheirCodes) {
    m->Command13_Click();
    EXPECT_EQ(v.shownPage(), QStringLiteral("161"));
    m->Command12_Click();
    EXPECT_TRUE(
        v.recorded.log.lines().contains(QStringLiteral("start program=\"module07\" failed=1")));
    m->Command2_Click(); // page 161's contents page is the home page
    EXPECT_EQ(v.shownPage(), QStringLiteral("1"));
}
