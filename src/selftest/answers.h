#pragma once
// How the test window judges and scores answers: the answer code of the choice questions, the
// check of a typed answer, the smiley of the success rate, the score message and the move to
// the next unanswered question. Pure rules, no window.
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace zorv {

struct TestState;

// The answer code of five choices, element i counting 10 to the power 4 - i, written as five
// digits with leading zeros: character i + 1 is "1" exactly when element i was chosen.
QString answerCode(const std::array<bool, 5>& chosen);

// The typed answer as it is judged: lower case, then é è ê à ù ô ç without their accents,
// "-" and "_" removed, + * / ' , ; . ! ? : each one blank. Other characters stay as typed.
QString foldAnswer(const QString& typed);

// Whether the solution, or the solution followed by "S", "E", "ES" or "X", stands as a whole
// word in the folded answer, without regard to letter case (castexte). The solution itself
// is not folded.
bool typedAnswerRight(const QString& solution, const QString& typed);

// A "." typed in the answer box arrives as ",": the key code that reaches the box.
constexpr int answerKey(int key) {
    return key == 46 ? 44 : key;
}

// Face 1 (screaming) to 7 (laughing) of the smiley list for r right answers of a answered;
// nothing while no question is answered.
std::optional<int> smileyFace(int right, int answered);

// The score: r right of a answered (a at least 1), as a per cent rounded halves to even.
std::int16_t scorePercent(int right, int answered);
// The score message and its title ("Actuellement..." or "Test terminé").
QString scoreText(int right, int answered);
QString scoreTitle(int answered, int questions);

// The caption over the question: "Question 3 / 12 :".
QString questionCaption(int question, int questions);

// The question prochainval moves to after the current one: the next unanswered one after it,
// else the lowest unanswered one; nothing when every question is answered.
std::optional<std::int16_t> nextUnanswered(const TestState& state);

} // namespace zorv
