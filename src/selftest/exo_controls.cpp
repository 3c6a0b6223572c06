// The answer controls as the quiz tags of a question place them in the question box.
#include "exo.h"

#include "common/resume.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"

#include <cmath>

namespace zorv {

namespace {

int pixels(double twips) {
    return static_cast<int>(std::lround(twips / 15));
}

} // namespace

QWidget* Exo::answerWidget(AnswerControl which, int index) const {
    const bool single = index == 0;
    switch (which) {
    case AnswerControl::Option1:
        return index >= 0 && index < 5 ? Option1[index] : nullptr;
    case AnswerControl::Check1:
        return index >= 0 && index < 5 ? Check1[index] : nullptr;
    case AnswerControl::Text1:
        return single ? Text1 : nullptr;
    case AnswerControl::Image1:
        return single ? Image1 : nullptr;
    case AnswerControl::Labelien:
        return single ? Labelien : nullptr;
    case AnswerControl::Icovideo:
        return single ? Icovideo : nullptr;
    }
    return nullptr;
}

QWidget& Exo::answerElement(AnswerControl which, int index) const {
    QWidget* w = answerWidget(which, index);
    if (!w) throw StepError("no such answer control");
    return *w;
}

int Exo::count(AnswerControl which) const {
    return which == AnswerControl::Option1 || which == AnswerControl::Check1 ? 5 : 1;
}

bool Exo::isVisible(AnswerControl which, int index) const {
    return visibleFlag(answerElement(which, index));
}

void Exo::place(AnswerControl which, int index, double left, double top) {
    QWidget& w = answerElement(which, index);
    w.show();
    w.move(pixels(left), pixels(top));
}

double Exo::width(AnswerControl which, int index) const {
    return answerElement(which, index).width() * 15.0;
}

void Exo::setCourseLink(const SurfaceFont& font, Colour colour, const QString& caption,
                        const QString& page) {
    Labelien->setFontSize(font.size);
    Labelien->setFontName(font.name);
    Labelien->setFontItalic(font.italic);
    Labelien->setFontBold(font.bold);
    Labelien->setForeColor(colour);
    Labelien->setCaption(caption);
    Labelien->tag = page;
}

void Exo::setVideoIcon(const QString& tooltip, const QString& page) {
    Icovideo->setToolTip(tooltip);
    Icovideo->tag = page;
}

} // namespace zorv
