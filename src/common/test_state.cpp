#include "test_state.h"

#include "resume.h"

namespace zorv {

namespace {
void checkQuestion(int q) {
    if (q < 0 || q > TestState::kMaxQuestions) throw StepError("no such question");
}
} // namespace

std::int16_t& TestState::stateOf(int q) {
    checkQuestion(q);
    return EtatQuestions[static_cast<std::size_t>(q)];
}

QString& TestState::answerOf(int q) {
    checkQuestion(q);
    return Reponses[static_cast<std::size_t>(q)];
}

// Questions past the arrays cannot be read: they count as not answered.
int TestState::answeredCount() const {
    int a = 0;
    for (int q = 1; q <= NbQuestions && q <= kMaxQuestions; ++q)
        if (EtatQuestions[static_cast<std::size_t>(q)] != 0) ++a;
    return a;
}

int TestState::rightCount() const {
    int r = 0;
    for (int q = 1; q <= NbQuestions && q <= kMaxQuestions; ++q)
        if (EtatQuestions[static_cast<std::size_t>(q)] == 1) ++r;
    return r;
}

TestState& testState() {
    static TestState state;
    return state;
}

} // namespace zorv
