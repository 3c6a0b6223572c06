#include "answers.h"

#include "common/numbers.h"
#include "common/test_state.h"
#include "platform/forms/markup_box.h"

#include <cmath>

namespace zorv {

namespace {

// A non-negative number as Str writes it: with a leading blank.
QString withBlank(double n) {
    return (n >= 0 ? QStringLiteral(" ") : QString()) + QString::fromStdString(numberText(n));
}

// A state the arrays cannot hold reads as answered: it is never chosen as unanswered.
bool unanswered(const TestState& state, int q) {
    return q >= 0 && q <= TestState::kMaxQuestions &&
           state.EtatQuestions[static_cast<std::size_t>(q)] == 0;
}

} // namespace

QString answerCode(const std::array<bool, 5>& chosen) {
    int code = 0;
    for (int i = 0, power = 10000; i < 5; ++i, power /= 10)
        if (chosen[static_cast<std::size_t>(i)]) code += power;
    return QStringLiteral("%1").arg(code, 5, 10, QLatin1Char('0'));
}

QString foldAnswer(const QString& typed) {
    // Each listed character and what it becomes; a null QChar removes it.
    static const struct {
        const char16_t* from;
        QChar to;
    } kFolds[] = {
        {u"éèê", u'e'}, {u"à", u'a'}, {u"ù", u'u'},          {u"ô", u'o'},
        {u"ç", u'c'},   {u"-_", {}},  {u"+*/',;.!?:", u' '},
    };
    QString folded;
    folded.reserve(typed.size());
    for (QChar c : typed.toLower()) {
        QChar to = c;
        for (const auto& f : kFolds)
            if (QStringView(f.from).contains(c)) to = f.to;
        if (!to.isNull()) folded += to;
    }
    return folded;
}

bool typedAnswerRight(const QString& solution, const QString& typed) {
    // The folded copy goes through a markup box, whose whole-word search is the one the
    // answer is judged by.
    MarkupBox text2;
    text2.setText(foldAnswer(typed));
    for (const char* ending : {"", "S", "E", "ES", "X"})
        if (text2.find(solution + QLatin1String(ending), 0, -1, MarkupBox::WholeWord) >= 0)
            return true;
    return false;
}

std::optional<int> smileyFace(int right, int answered) {
    if (answered == 0) return std::nullopt;
    const int k = static_cast<int>(std::floor(right * 7.0 / answered)) + 1;
    return k > 7 ? 7 : k;
}

std::int16_t scorePercent(int right, int answered) {
    return toInt16(right * 100.0 / answered);
}

QString scoreText(int right, int answered) {
    return withBlank(right) + QStringLiteral(" /") + withBlank(answered) + QStringLiteral(" soit") +
           withBlank(scorePercent(right, answered)) + QStringLiteral(" % de bonnes réponses.");
}

QString scoreTitle(int answered, int questions) {
    return answered != questions ? QStringLiteral("Actuellement...")
                                 : QStringLiteral("Test terminé");
}

QString questionCaption(int question, int questions) {
    return QStringLiteral("Question") + withBlank(question) + QStringLiteral(" /") +
           withBlank(questions) + QStringLiteral(" :");
}

std::optional<std::int16_t> nextUnanswered(const TestState& state) {
    for (int j = state.QuestionCourante + 1; j <= state.NbQuestions; ++j)
        if (unanswered(state, j)) return static_cast<std::int16_t>(j);
    for (int i = 1; i <= state.NbQuestions; ++i)
        if (unanswered(state, i)) return static_cast<std::int16_t>(i);
    return std::nullopt;
}

} // namespace zorv
