// The button bar's clicks and "Retrouver le test": each button reaches the dispatcher with
// its code, the help button hands the help file to the help viewer, and the test-return
// controls reopen the suspended test and act on the page it hands back.
#include "viewer_fixture.h"

#include "common/test_state.h"
#include "platform/forms/command_button.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::test;

class Buttons : public ::testing::Test {
protected:
    void SetUp() override {
        testState() = TestState{};
        v.course({{"1", "1", markupOf({"Accueil¶"})},
                  {"28", "28", markupOf({"Physique¶"})},
                  {"30", "30", markupOf({"Chimie¶"})},
                  {"161", "161", markupOf({"Crédits¶"})},
                  {"12", "12", markupOf({"Douze¶"}), 30},
                  {"42", "42", markupOf({"Quarante-deux¶"}), 28},
                  {"45", "45", markupOf({"Quarante-cinq¶"})}});
        ASSERT_EQ(v.start(), std::nullopt);
        m = &v.window();
    }
    void TearDown() override { testState() = TestState{}; }
    void show(const char* code) {
        QString c = QString::fromLatin1(code);
        m->SuivreLien(c);
    }
    bool returnShown() const { return visibleFlag(*m->btexo) && visibleFlag(*m->Label16); }
    bool returnHidden() const { return !visibleFlag(*m->btexo) && !visibleFlag(*m->Label16); }
    // A click of the left button on a control of the window, as a pupil's.
    void clickOn(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    Viewer v;
    Multim* m = nullptr;
};

TEST_F(Buttons, EachButtonFollowsItsCode) {
    struct Case {
        CommandButton* Multim::*button;
        const char* effect; // what the code's dispatch did
    };
    const Case cases[] = {
        {&Multim::Command2, "page number=30"}, // page 12's contents page
        {&Multim::command5, "page number=30"},
        {&Multim::command6, "page number=28"},
        {&Multim::Command12, "start program=\"module07\" failed=1"}, // module 7
        {&Multim::Command13, "page number=161"},
    };
    for (const Case& c : cases) {
        CommandButton* b = m->*c.button;
        SCOPED_TRACE(b->objectName().toStdString());
        show("PAG012");
        v.recorded.log.clear();
        clickOn(b);
        EXPECT_EQ(v.recorded.log.lines(), QStringList{QString::fromUtf8(c.effect)});
        EXPECT_EQ(m->mousePointer(), 0);
    }
}

TEST_F(Buttons, ContentsButtonLeadsHomeFromAPageUnderTheHomePage) {
    show("PAG161");
    EXPECT_EQ(m->Command2->caption(), QStringLiteral("Accueil"));
    clickOn(m->Command2);
    EXPECT_EQ(v.shownPage(), QStringLiteral("1"));
    EXPECT_EQ(m->Command2->tag, QStringLiteral("PAG001"));
}

TEST_F(Buttons, HelpButtonAsksForTheProgramFoldersHelpFileEvenWhenItIsMissing) {
    clickOn(m->Command10);
    ASSERT_EQ(v.recorded.help.opened.size(), 1u);
    EXPECT_EQ(v.recorded.help.opened[0].toStdString(), (v.folder() + "ZORV.hlp").toStdString());
    EXPECT_EQ(v.shownPage(), QStringLiteral("1"));
}

// The test window stands in the recording opener: what it does before closing is what the
// pupil did inside it.
TEST_F(Buttons, RetrouverLeTestShowsTheHandedBackPageOrHidesItself) {
    testState().NumTest = 3; // suspended through a course link to page 42
    testState().PageRetourTest = 42;
    show("PAG012");
    m->btexo->show();
    m->Label16->show();

    // A course link from the test again: the new page, the controls stay.
    v.opener.whileOpen[QStringLiteral("exo")] = [] { testState().PageRetourTest = 45; };
    clickOn(m->btexo);
    EXPECT_EQ(v.opener.calls, QStringList{QStringLiteral("exo")});
    EXPECT_EQ(v.shownPage(), QStringLiteral("45"));
    EXPECT_TRUE(returnShown());

    // The label does the same.
    v.opener.whileOpen[QStringLiteral("exo")] = [] { testState().PageRetourTest = 42; };
    clickOn(m->Label16);
    EXPECT_EQ(v.opener.calls.size(), 2);
    EXPECT_EQ(v.shownPage(), QStringLiteral("42"));
    EXPECT_TRUE(returnShown());

    // "Fermer le test" inside: the controls go and no page is shown.
    v.opener.whileOpen[QStringLiteral("exo")] = [] {
        testState().NumTest = 0;
        testState().PageRetourTest = 0;
    };
    clickOn(m->btexo);
    EXPECT_EQ(v.shownPage(), QStringLiteral("42"));
    EXPECT_TRUE(returnHidden());
    EXPECT_EQ(m->mousePointer(), 0);
}
