#pragma once
// The answer controls of a question for the page tracer: the test window's five option
// buttons, five check boxes, answer box, course link with its book icon and video icon, in a
// question box that is not there. Each control placed writes a `place` line (README.md lists
// them):
//
//     place control=Option1(0) surface=Picture2 x=.. y=.. width=210
//
// x and y are the control's Left and Top (twips of the box); the course link is as wide as
// its caption by the fixed metrics, as link labels are.
#include "platform/recording/trace_log.h"
#include "renderer/answer_controls.h"

#include <array>

namespace zorv {

class QuizTrace : public AnswerControls {
public:
    QuizTrace(TraceLog& log, QString surface) : log_(log), surface_(std::move(surface)) {}

    // Every control hidden, as before each question is drawn.
    void hideAll();

    int count(AnswerControl which) const override;
    bool isVisible(AnswerControl which, int index) const override;
    void place(AnswerControl which, int index, double left, double top) override;
    double width(AnswerControl which, int index) const override;
    void setCourseLink(const SurfaceFont& font, Colour colour, const QString& caption,
                       const QString& page) override;
    void setVideoIcon(const QString& tooltip, const QString& page) override;

private:
    bool& shown(AnswerControl which, int index);

    TraceLog& log_;
    QString surface_;
    std::array<bool, 5> options_{};
    std::array<bool, 5> checks_{};
    std::array<bool, 4> singles_{}; // Text1, Image1, Labelien, Icovideo
    SurfaceFont linkFont_;
    Colour linkColour_ = 0;
    QString caption_;
    QString linkPage_;
    QString tooltip_;
    QString videoPage_;
};

} // namespace zorv
