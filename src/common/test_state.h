#pragma once
// The self-test's state, shared by the test window and the main window for the whole run: it
// outlives every closing of the test window, so that a test left through a course link is
// resumed where it was.
#include <QString>

#include <array>
#include <cstdint>

namespace zorv {

struct TestState {
    static constexpr int kMaxQuestions = 100;

    // Test in progress, 0 = none. Taken from an "EXO" code only while it is 0.
    std::int16_t NumTest = 0;
    // Questions of the current test, from its description row; not reset between tests.
    std::int16_t NbQuestions = 0;
    // Question on screen, from 1.
    std::int16_t QuestionCourante = 0;
    // Per question q (element q, element 0 unused): 0 not answered, 1 right, -1 wrong.
    std::array<std::int16_t, kMaxQuestions + 1> EtatQuestions{};
    // Per question: five "0"/"1" for the choices, or the text typed.
    std::array<QString, kMaxQuestions + 1> Reponses;
    // Page asked for from inside the test, 0 = none.
    std::int16_t PageRetourTest = 0;

    // Element q of the arrays; outside 0 to 100 they throw StepError, so a step that indexes
    // a question the arrays do not hold is skipped.
    std::int16_t& stateOf(int q);
    QString& answerOf(int q);

    // Questions 1 to NbQuestions whose state is not 0, and those whose state is 1.
    int answeredCount() const;
    int rightCount() const;
};

// The one test state of the run.
TestState& testState();

} // namespace zorv
