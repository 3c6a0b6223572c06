// The test window over a tcqz.mdb of the test's own, offscreen: the correction of an answered
// question, the kinds of question and how each is judged, the rows a question is drawn from,
// the pages handed back, a test without questions, and databases that cannot be read.
#include "data/db_fixture.h"
#include "exo_fixture.h"
#include "jet4_writer.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"

#include <gtest/gtest.h>

namespace zorv::test {
namespace {

using jet4::null;
using jet4::Type;

const std::string kChecks = "##EXOCK\r\nun\xc2\xb6\r\n##EXOCK\r\ndeux\xc2\xb6\r\n"
                            "##EXOCK\r\ntrois\xc2\xb6\r\n";

class ExoWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetTestState();
        dir = scratchDir("exo-window");
        folder = QString::fromStdString(dir.string()) + QLatin1Char('/');
        jet4::Database db;
        auto& d = db.addTable(
            "DESCRIPTION",
            {{"Chapitre", Type::Integer}, {"Titre", Type::Text, 100}, {"Nbquest", Type::Integer}});
        d.addRow({3, "Trois questions", 3});
        d.addRow({329, "Un grand numéro", 1});
        d.addRow({5, "Sans questions", 0});
        d.addRow({6, "Une question", 1});
        d.addRow({7, "Une question manque", 2});
        auto& c = db.addTable("Contenu", {{"REFERENCE", Type::Long},
                                          {"Question", Type::Memo},
                                          {"SiFaux", Type::Memo},
                                          {"solution", Type::Text, 120},
                                          {"type", Type::Integer}});
        // The first row: a 16-bit reference that overflows would stop the scan here.
        c.addRow({101, "premier\xc2\xb6\r\n", null, "00000", 1});
        c.addRow({301, kChecks, "correction\xc2\xb6\r\n", "10100", 1});
        c.addRow({302,
                  "##EXOTX\r\n\xc2\xb6\r\n##EXOLIRevoir le cours#40000\r\n"
                  "##EXOVIVoir la vid\xc3\xa9o#45\r\n\xc2\xb6\r\n",
                  "cinq\xc2\xb6\r\n", "5", 3});
        c.addRow({303, "##EXOCK\r\nchoix\xc2\xb6\r\n", "toujours faux\xc2\xb6\r\n", "10000", 4});
        c.addRow({32901, "grand\xc2\xb6\r\n", null, "00000", 2});
        c.addRow({601, "seule\xc2\xb6\r\n", null, "00000", 2});
        // Damaged markup: bad tag arguments, a tag without its "#", text after the last CR LF.
        c.addRow({701, "##C9\r\n##PIYabc\r\n##EXOLI#\r\nlisible\xc2\xb6\r\n##EXOOPx\r\nfin", null,
                  "00000", 2});
        db.write(dir / "tcqz.mdb");
    }

    std::filesystem::path dir;
    QString folder;
};

// Whether some pixel of the 14 x 14 inside of the 16 x 16 mark at (left, top) is red.
bool redInside(const QImage& box, int left, int top) {
    for (int y = top + 2; y < top + 14; ++y)
        for (int x = left + 2; x < left + 14; ++x) {
            const QColor c = box.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 120 && c.blue() < 120) return true;
        }
    return false;
}

TEST_F(ExoWindowTest, WrongChecksShowTheCorrectionAndMarks) {
    ExoWindow w(folder);
    Exo& exo = w.open(3);
    EXPECT_EQ(exo.Label2->caption(), QStringLiteral("Trois questions"));
    ASSERT_TRUE(visibleFlag(*exo.command5));
    exo.Check1[2]->setValue(1);
    exo.command5_Click();

    EXPECT_EQ(testState().EtatQuestions[1], -1);
    EXPECT_EQ(testState().Reponses[1], QStringLiteral("00100"));
    EXPECT_EQ(testState().QuestionCourante, 1) << "a wrong answer stays on its question";
    EXPECT_EQ(exo.code().text(),
              QString::fromStdString(kChecks) + QStringLiteral("correction¶\r\n"))
        << "the question followed by its correction";
    EXPECT_FALSE(visibleFlag(*exo.command5));
    EXPECT_FALSE(visibleFlag(*exo.Label3));
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(enabledFlag(*exo.Check1[i])) << i;
        EXPECT_EQ(exo.Check1[i]->value(), i == 2 ? 1 : 0) << i;
    }
    // Marks at the box's left margin (60 twips), 15 twips above each shown check box: a tick
    // beside the choices of the solution (0 and 2), an empty square beside the other.
    const QImage& box = exo.Picture2->image();
    for (int i = 0; i < 3; ++i) {
        const int top = static_cast<int>((exo.Check1[i]->y() * 15 - 15) / 15);
        EXPECT_EQ(box.pixelColor(5, top + 1), QColor(255, 0, 0)) << "the square of mark " << i;
        EXPECT_EQ(redInside(box, 4, top), i != 1) << "the tick of mark " << i;
    }
    EXPECT_FALSE(visibleFlag(*exo.Check1[3]));

    // Shown again (the window loaded anew), the question keeps its correction.
    ExoWindow again(folder);
    Exo& shown = again.open(3);
    EXPECT_EQ(shown.Check1[2]->value(), 1);
    EXPECT_FALSE(enabledFlag(*shown.Check1[0]));
}

TEST_F(ExoWindowTest, TypedAnswersDigitsBelongToWords) {
    const struct {
        const char* typed;
        int state;
    } cases[] = {{"15", -1}, {"5 m/s", 1}, {"v=5.", 1}, {"x5", -1}};
    for (const auto& c : cases) {
        resetTestState();
        testState().QuestionCourante = 2;
        ExoWindow w(folder);
        Exo& exo = w.open(3);
        ASSERT_TRUE(visibleFlag(*exo.Text1));
        exo.Text1->setText(QString::fromUtf8(c.typed));
        exo.command5_Click();
        EXPECT_EQ(testState().EtatQuestions[2], c.state) << c.typed;
        EXPECT_EQ(testState().Reponses[2], QString::fromUtf8(c.typed));
        EXPECT_EQ(w.ticks.popups, c.state == 1 ? 1 : 0) << c.typed;
    }
}

TEST_F(ExoWindowTest, AQuestionOfAnotherTypeIsAlwaysWrong) {
    testState().QuestionCourante = 3;
    ExoWindow w(folder);
    Exo& exo = w.open(3);
    exo.Check1[0]->setValue(1);
    exo.command5_Click();
    EXPECT_EQ(testState().EtatQuestions[3], -1);
    EXPECT_TRUE(testState().Reponses[3].isEmpty()) << "nothing is recorded";
    EXPECT_TRUE(exo.code().text().endsWith(QStringLiteral("toujours faux¶\r\n")));
    EXPECT_TRUE(enabledFlag(*exo.Check1[0])) << "no control is disabled";
    EXPECT_FALSE(redInside(exo.Picture2->image(), 4, 0)) << "nor marked";
}

TEST_F(ExoWindowTest, ReferencesPastSixteenBitsFindTheirRow) {
    ExoWindow w(folder);
    Exo& exo = w.open(329);
    EXPECT_EQ(exo.code().text(), QStringLiteral("grand¶\r\n"));
    EXPECT_TRUE(visibleFlag(*exo.command5));
}

TEST_F(ExoWindowTest, AQuestionWithoutItsRowDrawsNothingAndCannotBeAnswered) {
    testState().QuestionCourante = 2;
    ExoWindow w(folder);
    Exo& exo = w.open(7);
    EXPECT_EQ(exo.noa->caption(), QStringLiteral("Question 2 / 2 :"));
    EXPECT_EQ(exo.Picture2->height(), 4575) << "not rendered";
    EXPECT_FALSE(visibleFlag(*exo.command5));
    EXPECT_FALSE(visibleFlag(*exo.Label3));
    // Its neighbour is drawn as usual.
    testState().QuestionCourante = 1;
    exo.tritexte();
    EXPECT_TRUE(visibleFlag(*exo.command5));
}

TEST_F(ExoWindowTest, PagesHandedBack) {
    testState().QuestionCourante = 2;
    testState().PageRetourTest = 45; // left by an earlier exit
    {
        ExoWindow w(folder);
        Exo& exo = w.open(3);
        ASSERT_EQ(exo.Labelien->tag, QStringLiteral("40000"));
        exo.Image1_Click(); // the book acts as the link
        EXPECT_TRUE(w.closed());
        EXPECT_EQ(testState().PageRetourTest, 0) << "a page past 16 bits is no page";
    }
    EXPECT_EQ(testState().NumTest, 3) << "the test is suspended";
    ExoWindow w(folder);
    Exo& exo = w.open(9); // another test code resumes the suspended one
    EXPECT_EQ(exo.Label2->caption(), QStringLiteral("Trois questions"));
    EXPECT_EQ(exo.Icovideo->toolTip(), QStringLiteral("Voir la vidéo"));
    exo.Icovideo_Click();
    EXPECT_TRUE(w.closed());
    EXPECT_EQ(testState().PageRetourTest, 45);
    EXPECT_EQ(testState().QuestionCourante, 2);
}

TEST_F(ExoWindowTest, ATestWithoutQuestions) {
    ExoWindow w(folder);
    Exo& exo = w.open(5);
    EXPECT_EQ(exo.noa->caption(), QStringLiteral("Question 1 / 0 :"));
    const QPoint marker = exo.Image4->pos();
    exo.tritexte();
    EXPECT_EQ(exo.Image4->pos().y(), marker.y()) << "the marker stays where it was";
    exo.Picture1_MouseUp(10, 100);
    EXPECT_EQ(testState().QuestionCourante, 1) << "the bar selects nothing";
    exo.Picture1_Paint();
    EXPECT_EQ(testState().NbQuestions, 0) << "painting never writes the test state";
    exo.Image2_Click(); // every one of its no questions is answered: no confirmation
    EXPECT_TRUE(w.recorded.messages.shown.empty());
    EXPECT_TRUE(w.closed());
}

TEST_F(ExoWindowTest, OneQuestionNoArrowsAndTheCalculator) {
    ExoWindow w(folder);
    Exo& exo = w.open(6);
    EXPECT_FALSE(visibleFlag(*exo.command3));
    EXPECT_FALSE(visibleFlag(*exo.command4));
    exo.Command7_Click();
    EXPECT_EQ(w.opener.calls, QStringList{QStringLiteral("Machine")});
    EXPECT_EQ(w.opener.calculatorFrom, WindowOpener::CalculatorFrom::TestWindow);
}

TEST_F(ExoWindowTest, DamagedMarkupDrawsWhatItCan) {
    testState().QuestionCourante = 1;
    ExoWindow w(folder);
    w.open(7);
    Exo& exo = *w.window();
    EXPECT_FALSE(visibleFlag(*exo.Labelien)) << "a course link without its page";
    EXPECT_TRUE(visibleFlag(*exo.Option1[0]));
    EXPECT_GT(exo.Picture2->height(), 0);
    EXPECT_LT(exo.Picture2->height(), 4575) << "rendered to the height drawn";
    EXPECT_TRUE(visibleFlag(*exo.command5));
}

TEST_F(ExoWindowTest, DatabasesThatCannotBeRead) {
    auto bytes = readBytes(dir / "tcqz.mdb");
    bytes.resize(bytes.size() / 3);
    const auto damaged = scratchDir("exo-damaged");
    writeBytes(damaged / "tcqz.mdb", bytes);
    const auto other = scratchDir("exo-other");
    jet4::Database db;
    db.addTable("Cours", {{"a", Type::Long}}).addRow({1});
    db.write(other / "tcqz.mdb");
    for (const auto& d : {scratchDir("exo-missing"), damaged, other}) {
        resetTestState();
        ExoWindow w(QString::fromStdString(d.string()) + QLatin1Char('/'));
        Exo& exo = w.open(3);
        EXPECT_EQ(exo.Label2->caption(), QStringLiteral("Label2")) << d;
        EXPECT_EQ(exo.Picture2->height(), 4575) << d << ": nothing drawn";
        EXPECT_FALSE(visibleFlag(*exo.command5)) << d;
        exo.Image2_Click();
        EXPECT_TRUE(w.closed()) << d;
    }
}

} // namespace
} // namespace zorv::test
