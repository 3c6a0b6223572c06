// The link dispatcher and AllerIndex: which code does what, and what an unusable code leaves.
#include "viewer_fixture.h"

#include "common/render_state.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::test;

namespace {

// The main window with its later entry points recorded.
class MultimSpy : public Multim {
public:
    using Multim::Multim;
    void LancerModule(std::int16_t& code) override { modules.push_back(code); }
    bool openTest(std::int16_t number, QString& code) override {
        tests.push_back(number);
        if (testReturn.isEmpty()) return false;
        code = testReturn;
        return true;
    }
    void openOrderForm() override { ++orderForms; }

    std::vector<int> modules, tests;
    int orderForms = 0;
    QString testReturn;
};

class ViewerSpy : public Viewer {
public:
    MultimSpy& spy() { return static_cast<MultimSpy&>(window()); }

protected:
    std::unique_ptr<Multim> create(Services services) override {
        return std::make_unique<MultimSpy>(services);
    }
};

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
        v.course(course());
        ASSERT_EQ(v.start(), std::nullopt);
        m = &v.spy();
    }
    // Shows page 12 first, so that "nothing happened" can be seen.
    void fromPage12() {
        QString c = QStringLiteral("PAG012");
        m->SuivreLien(c);
        ASSERT_EQ(v.shownPage(), QStringLiteral("12"));
    }

    ViewerSpy v;
    MultimSpy* m = nullptr;
};

TEST_F(Dispatch, CodesOfEachPrefix) {
    struct Case {
        const char* code;
        const char* page; // page on screen afterwards ("12": unchanged)
        int module, test, orderForms;
        int records; // pages added to the history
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
        {"EXE070", "12", 70, -1, 0, 0},
        {"EXE23", "12", 0, -1, 0, 0}, // 'E23' reads 0
        {"EXO005", "12", -1, 5, 0, 0},
        {"BDC999", "12", -1, -1, 1, 0},
        {"BDC", "12", -1, -1, 1, 0},
    };
    for (const Case& c : cas) {
        SCOPED_TRACE(c.code);
        fromPage12();
        m->modules.clear();
        m->tests.clear();
        m->orderForms = 0;
        const int avant = m->history.PosHistorique;
        QString code = QString::fromUtf8(c.code);
        m->SuivreLien(code);
        EXPECT_EQ(v.shownPage(), QString::fromLatin1(c.page));
        EXPECT_EQ(m->history.PosHistorique - avant, c.records);
        EXPECT_EQ(m->modules, c.module < 0 ? std::vector<int>{} : std::vector<int>{c.module});
        EXPECT_EQ(m->tests, c.test < 0 ? std::vector<int>{} : std::vector<int>{c.test});
        EXPECT_EQ(m->orderForms, c.orderForms);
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
    m->testReturn = QStringLiteral("PAG042");
    QString code = QStringLiteral("EXO003");
    m->SuivreLien(code);
    EXPECT_EQ(m->tests, std::vector<int>{3});
    EXPECT_EQ(code, QStringLiteral("PAG042"));
    EXPECT_EQ(v.shownPage(), QStringLiteral("42"));
    EXPECT_EQ(m->mousePointer(), 0);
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
    EXPECT_EQ(m->modules, std::vector<int>{70});
    m->Command2_Click(); // page 161's contents page is the home page
    EXPECT_EQ(v.shownPage(), QStringLiteral("1"));
}
