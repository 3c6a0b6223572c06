// Judging the answer to the question on screen, the smiley, the move to the next unanswered
// question and the score.
#include "exo.h"

#include "answers.h"
#include "cjuste.h"
#include "common/numbers.h"
#include "common/resume.h"
#include "common/test_state.h"
#include "pictures.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"
#include "platform/forms/option_button.h"
#include "platform/forms/text_box.h"

namespace zorv {

void Exo::command5_Click() {
    TestState& g = testState();
    const std::int16_t q = g.QuestionCourante;
    // The score can be asked for from the first answer on.
    if (!visibleFlag(*command6)) {
        command6->show();
        Label5->show();
    }
    command5->hide();
    Label3->hide();
    bool right = false;
    double type = 0;
    step([&] { type = leadingNumber(Data2.field("type")); });
    auto choices = [&](auto& controls) {
        std::array<bool, 5> chosen{};
        for (int i = 0; i < 5; ++i)
            chosen[i] = controls[i]->value();
        const QString code = answerCode(chosen);
        step([&] { g.answerOf(q) = code; });
        step([&] { right = code == QString::fromStdString(Data2.field("solution")); });
    };
    if (type == 1) {
        choices(Check1);
    } else if (type == 2) {
        choices(Option1);
    } else if (type == 3) {
        step([&] { g.answerOf(q) = Text1->text(); });
        castexte(right);
    }
    if (right) {
        step([&] { g.stateOf(q) = 1; });
        Picture1_Paint();
        Cjuste popup(services_, *Image4);
        step([&] { showModal(popup, this); });
        affsmile();
        prochainval();
    } else {
        step([&] { g.stateOf(q) = -1; });
        Picture1_Paint();
        affsmile();
        majquest();
    }
}

void Exo::castexte(bool& right) {
    QString s;
    step([&] { s = QString::fromStdString(Data2.field("solution")); });
    if (typedAnswerRight(s, Text1->text())) right = true;
}

void Exo::affsmile() {
    const TestState& g = testState();
    const int a = g.answeredCount();
    const auto face = smileyFace(g.rightCount(), a);
    if (!face) return;
    Image4->setPicture(QPixmap::fromImage(smileyPicture(*face)),
                       QStringLiteral("smile(%1)").arg(*face));
    if (a == g.NbQuestions) command6_Click();
}

void Exo::prochainval() {
    TestState& g = testState();
    if (const auto next = nextUnanswered(g)) {
        g.QuestionCourante = *next;
        tritexte();
    }
}

void Exo::command6_Click() {
    const TestState& g = testState();
    const int a = g.answeredCount();
    if (a == 0) return;
    const int r = g.rightCount();
    services_.messages.show(scoreText(r, a), msg::Information | msg::Ok,
                            scoreTitle(a, g.NbQuestions));
}

} // namespace zorv
