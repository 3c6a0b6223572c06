// The rules of the answer check and the score: answer codes, the typed-answer check with its
// folding and endings, the smiley, the score message and the move to the next question.
#include "common/test_state.h"
#include "selftest/answers.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

TEST(AnswerCode, ElementIIsCharacterIPlusOne) {
    EXPECT_EQ(answerCode({false, false, false, false, false}), QStringLiteral("00000"));
    EXPECT_EQ(answerCode({false, true, false, false, true}), QStringLiteral("01001"));
    EXPECT_EQ(answerCode({true, false, false, false, false}), QStringLiteral("10000"));
    EXPECT_EQ(answerCode({true, true, true, true, true}), QStringLiteral("11111"));
}

TEST(TypedAnswer, Folding) {
    const struct {
        const char16_t* typed;
        const char16_t* folded;
    } cases[] = {
        {u"Électrons", u"electrons"},
        {u"l'électron", u"l electron"},
        {u"ELECTRON!", u"electron "},
        {u"electron-volt", u"electronvolt"},
        {u"-é", u"e"}, // the letter after a removed one is folded too
        {u"--_ç", u"c"},
        {u"3.5", u"3 5"},
        {u"3,5", u"3 5"},
        {u"+*/',;.!?:", u"          "},
        {u"àùôèê", u"auoee"},
        {u"âîïûë ÂÎ", u"âîïûë âî"}, // other accents stay, lowered
    };
    for (const auto& c : cases)
        EXPECT_EQ(foldAnswer(QString::fromUtf16(c.typed)), QString::fromUtf16(c.folded))
            << QString::fromUtf16(c.typed).toStdString();
}

TEST(TypedAnswer, WholeWordsWithTheEndings) {
    const struct {
        const char16_t* solution;
        const char16_t* typed;
        bool right;
    } cases[] = {
        {u"electron", u"Électrons", true},
        {u"electron", u"l'électron", true},
        {u"electron", u"ELECTRON!", true},
        {u"electron", u"un électron libre", true},
        {u"electron", u"electron-volt", false},
        {u"electron", u"électronvolt", false},
        {u"electron", u"", false},
        {u"Newton", u"newton", true}, // letter case of the solution does not matter
        {u"mol", u"des moles", true},
        {u"mol", u"molES", true},
        {u"journau", u"journaux", true},
        {u"mol", u"molx", true},
        {u"mol", u"mols", true},
        {u"mol", u"molaire", false},
        {u"mol", u"moless", false},
        // Digits belong to words: "15" is not the answer "5".
        {u"5", u"15", false},
        {u"5", u"5 m/s", true},
        {u"5", u"v=5", true},
        {u"5", u"x5", false},
        {u"3 5", u"3.5", true},
        // A solution holding a folded character can never be found.
        {u"énergie", u"énergie", false},
        {u"électron", u"electron", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(typedAnswerRight(QString::fromUtf16(c.solution), QString::fromUtf16(c.typed)),
                  c.right)
            << QString::fromUtf16(c.solution).toStdString() << " / "
            << QString::fromUtf16(c.typed).toStdString();
}

TEST(TypedAnswer, APointArrivesAsAComma) {
    EXPECT_EQ(answerKey(46), 44);
    EXPECT_EQ(answerKey(13), 13);
    EXPECT_EQ(answerKey('a'), 'a');
}

TEST(Score, SmileyFaces) {
    const struct {
        int right, answered, face;
    } cases[] = {{0, 1, 1}, {1, 1, 7}, {3, 7, 4}, {5, 6, 6}, {6, 7, 7},
                 {1, 2, 4}, {1, 7, 2}, {0, 9, 1}, {2, 7, 3}, {4, 7, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(smileyFace(c.right, c.answered), c.face) << c.right << " of " << c.answered;
    EXPECT_FALSE(smileyFace(0, 0));
}

TEST(Score, PercentRoundsHalvesToEven) {
    const struct {
        int right, answered, percent;
    } cases[] = {{1, 8, 12}, {3, 8, 38}, {5, 8, 62}, {2, 3, 67},
                 {3, 4, 75}, {0, 5, 0},  {4, 4, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(scorePercent(c.right, c.answered), c.percent) << c.right << " of " << c.answered;
}

TEST(Score, MessageAndTitle) {
    EXPECT_EQ(scoreText(3, 4), QStringLiteral(" 3 / 4 soit 75 % de bonnes réponses."));
    EXPECT_EQ(scoreText(1, 8), QStringLiteral(" 1 / 8 soit 12 % de bonnes réponses."));
    EXPECT_EQ(scoreTitle(4, 10), QStringLiteral("Actuellement..."));
    EXPECT_EQ(scoreTitle(10, 10), QStringLiteral("Test terminé"));
}

TEST(QuestionCaption, WithBlanksAroundTheNumbers) {
    EXPECT_EQ(questionCaption(3, 12), QStringLiteral("Question 3 / 12 :"));
    EXPECT_EQ(questionCaption(1, 0), QStringLiteral("Question 1 / 0 :"));
}

TEST(NextQuestion, TheNextUnansweredThenTheLowest) {
    TestState s;
    s.NbQuestions = 5;
    s.EtatQuestions = {0, 0, 1, 1, 1, 0};
    s.QuestionCourante = 3;
    EXPECT_EQ(nextUnanswered(s), 5);
    s.EtatQuestions[5] = 1;
    s.QuestionCourante = 5;
    EXPECT_EQ(nextUnanswered(s), 1) << "wraps to the lowest unanswered";
    s.EtatQuestions[1] = -1;
    EXPECT_FALSE(nextUnanswered(s)) << "every question answered";

    s.EtatQuestions = {0, 1, 0, -1, 0, 0};
    s.QuestionCourante = 2;
    EXPECT_EQ(nextUnanswered(s), 4);
    s.QuestionCourante = 4;
    EXPECT_EQ(nextUnanswered(s), 5);
}

TEST(TestState, QuestionsPastTheArraysFailAsASkippedStep) {
    TestState s;
    EXPECT_NO_THROW(s.stateOf(100) = 1);
    EXPECT_ANY_THROW(s.stateOf(101));
    EXPECT_ANY_THROW(s.answerOf(-1));
    s.NbQuestions = 120;
    EXPECT_EQ(s.answeredCount(), 1);
    EXPECT_EQ(s.rightCount(), 1);
}

} // namespace
} // namespace zorv
