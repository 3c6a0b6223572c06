// Moving through the questions with the arrows, and the ways out of the test: closing it, or
// leaving it for a course page through the course link or the video icon.
#include "exo.h"

#include "answers.h"
#include "common/numbers.h"
#include "common/resume.h"
#include "common/test_state.h"
#include "common/window_opener.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/message_box.h"
#include "platform/forms/screen.h"

namespace zorv {

bool Exo::insideArrow(const Image& arrow, double x, double y) const {
    const double w = arrow.QWidget::width() * services_.screen.twipsPerPixelX();
    const double h = arrow.QWidget::height() * services_.screen.twipsPerPixelY();
    return x >= 0 && x <= w && y >= 0 && y <= h;
}

void Exo::Command3_MouseUp(double x, double y) {
    TestState& g = testState();
    if (!insideArrow(*command3, x, y)) return;
    if (g.QuestionCourante >= 2) {
        --g.QuestionCourante;
        tritexte();
    }
}

void Exo::command4_MouseUp(double x, double y) {
    TestState& g = testState();
    if (!insideArrow(*command4, x, y)) return;
    if (g.QuestionCourante <= g.NbQuestions - 1) {
        ++g.QuestionCourante;
        tritexte();
    }
}

void Exo::Image2_Click() {
    TestState& g = testState();
    if (g.answeredCount() != g.NbQuestions) {
        const int answer =
            services_.messages.show(QStringLiteral("Voulez-vous vraiment abandonner le test?"),
                                    msg::YesNo | msg::Question, QStringLiteral("Fermer"));
        if (answer == msg::AnswerNo) return;
    }
    g.NumTest = 0;
    g.QuestionCourante = 1;
    g.EtatQuestions.fill(0);
    g.PageRetourTest = 0;
    // The main window hides "Retrouver le test" when it finds no page to show.
    unload();
}

void Exo::leaveFor(const QString& tag) {
    // A number past 16 bits hands back no page rather than an earlier one.
    std::int16_t page = 0;
    step([&] { page = int16OfText(tag.toStdString()); });
    testState().PageRetourTest = page;
    unload();
}

void Exo::Labelien_Click() {
    leaveFor(Labelien->tag);
}

void Exo::Icovideo_Click() {
    leaveFor(Icovideo->tag);
}

void Exo::Command7_Click() {
    step([&] { opener_.openCalculator(WindowOpener::CalculatorFrom::TestWindow); });
}

} // namespace zorv
