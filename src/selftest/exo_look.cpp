// The test window's look: its background, the title band, the question bar and its selection
// of a question, and the course link's hover emphasis.
#include "exo.h"

#include "common/test_state.h"
#include "exo_paint.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "question_bar.h"

#include <QPainter>

namespace zorv {

void Exo::paintEvent(QPaintEvent* event) {
    Form::paintEvent(event);
    QPainter p(this);
    paintTestBackground(p, QWidget::width(), QWidget::height());
}

void Exo::tito_Paint() {
    paintTitleBand(*tito);
}

void Exo::Picture1_Paint() {
    if (paintQuestionBar(*Picture1, Picture1->scaleHeight() / 15, testState())) {
        command6->show();
        Label5->show();
    }
}

void Exo::Picture1_MouseUp(double, double y) {
    TestState& g = testState();
    // With no questions there is nothing to choose.
    const auto n = questionAt(y, Picture1->scaleHeight() / 15, g.NbQuestions);
    if (!n) return;
    g.QuestionCourante = *n;
    tritexte();
}

void Exo::Labelien_MouseMove() {
    Labelien->setFontBold(true);
}

void Exo::clearLinkEmphasis() {
    Labelien->setFontBold(false);
}

} // namespace zorv
