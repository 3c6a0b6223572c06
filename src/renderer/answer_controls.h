#pragma once
// The test window's answer controls as the quiz tags of a question place them: five option
// buttons, five check boxes, the answer box, the course link with its book icon and the video
// icon, all inside the question box, whose twips are the pen's. The renderer sees them only
// through this interface; the test window (or a tracing host) answers for its own controls.
// A step a control cannot carry out throws StepError.
#include "common/palette.h"
#include "platform/forms/surface.h"

#include <QString>

namespace zorv {

enum class AnswerControl { Option1, Check1, Text1, Image1, Labelien, Icovideo };

class AnswerControls {
public:
    virtual ~AnswerControls() = default;

    // Elements of the control's array: 5 option buttons, 5 check boxes, one of the others.
    virtual int count(AnswerControl which) const = 0;
    // A choice counts as free while it is hidden.
    virtual bool isVisible(AnswerControl which, int index) const = 0;
    // Shows the element with its top-left corner at (left, top), twips of the question box.
    virtual void place(AnswerControl which, int index, double left, double top) = 0;
    // Outer width, twips (the course link's follows its caption).
    virtual double width(AnswerControl which, int index) const = 0;

    // What the course link shows and the page it leads to, set before it is placed: the font
    // and colour of the text at the pen (its underline is not copied).
    virtual void setCourseLink(const SurfaceFont& font, Colour colour, const QString& caption,
                               const QString& page) = 0;
    // The video icon's tooltip and page, set before it is placed.
    virtual void setVideoIcon(const QString& tooltip, const QString& page) = 0;
};

} // namespace zorv
