// Answer controls of the test window, placed at the pen of a question. They live in the test
// window's question box: on any other surface (a course page, paper) the tags do nothing.
// Every step runs on its own (resume next).
#include "renderer/tags.h"

#include "common/resume.h"
#include "renderer/answer_controls.h"
#include "renderer/render_host.h"

namespace zorv::tags {

namespace {

AnswerControls* controls() {
    InterfaceSurface* s = renderState().SurfaceDessin;
    return s ? renderHost().answerControls(*s) : nullptr;
}

// The first hidden element of a choice array is shown at the pen, `drop` twips below the top
// of the line; the pen moves past it and a gap. With every element shown nothing happens.
void showChoice(AnswerControl which, double drop) {
    AnswerControls* c = controls();
    if (!c) return;
    const int n = c->count(which);
    for (int i = 0; i < n; ++i) {
        bool shown = true;
        step([&] { shown = c->isVisible(which, i); });
        if (shown) continue;
        step([&] {
            InterfaceSurface& s = drawingSurface();
            c->place(which, i, s.currentX(), s.currentY() + drop);
        });
        step([&] {
            InterfaceSurface& s = drawingSurface();
            s.setCurrentX(s.currentX() + 270);
        });
        return;
    }
}

// Shows a single control at the pen, dy twips lower.
void placeSingle(AnswerControls& c, AnswerControl which, double dy = 0) {
    step([&] {
        InterfaceSurface& s = drawingSurface();
        c.place(which, 0, s.currentX(), s.currentY() + dy);
    });
}

void penRight(double by) {
    InterfaceSurface& s = drawingSurface();
    s.setCurrentX(s.currentX() + by);
}

} // namespace

// Quiz option button at the pen.
void EXOOP(const TagLine&) {
    showChoice(AnswerControl::Option1, 45);
}

// Quiz check box at the pen.
void EXOCK(const TagLine&) {
    showChoice(AnswerControl::Check1, 30);
}

// The answer box at the pen, 30 twips above the line's top. A second one moves the same box.
void EXOTX(const TagLine&) {
    AnswerControls* c = controls();
    if (!c) return;
    placeSingle(*c, AnswerControl::Text1, -30);
    step([&] { penRight(c->width(AnswerControl::Text1, 0)); });
}

// Course link inside a question: caption#page, the book icon in front of the label.
void EXOLI(const TagLine& tag) {
    const auto parts = splitCaptionCode(tag, 5);
    if (!parts) return;
    AnswerControls* c = controls();
    if (!c) return;
    placeSingle(*c, AnswerControl::Image1);
    step([&] { penRight(300); });
    step([&] {
        InterfaceSurface& s = drawingSurface();
        c->setCourseLink(s.font(), s.foreColor(), parts->first, parts->second);
    });
    placeSingle(*c, AnswerControl::Labelien);
    step([&] { penRight(c->width(AnswerControl::Labelien, 0)); });
}

// Video icon inside a question: tooltip#page.
void EXOVI(const TagLine& tag) {
    const auto parts = splitCaptionCode(tag, 5);
    if (!parts) return;
    AnswerControls* c = controls();
    if (!c) return;
    step([&] { c->setVideoIcon(parts->first, parts->second); });
    placeSingle(*c, AnswerControl::Icovideo);
    step([&] { penRight(c->width(AnswerControl::Icovideo, 0)); });
}

} // namespace zorv::tags
