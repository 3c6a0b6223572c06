#include "trace_quiz.h"

#include "common/resume.h"
#include "platform/recording/recording_surface.h"

namespace zorv {

namespace {

const char* nameOf(AnswerControl which) {
    switch (which) {
    case AnswerControl::Option1:
        return "Option1";
    case AnswerControl::Check1:
        return "Check1";
    case AnswerControl::Text1:
        return "Text1";
    case AnswerControl::Image1:
        return "Image1";
    case AnswerControl::Labelien:
        return "Labelien";
    case AnswerControl::Icovideo:
        return "Icovideo";
    }
    return "";
}

bool isArray(AnswerControl which) {
    return which == AnswerControl::Option1 || which == AnswerControl::Check1;
}

} // namespace

void QuizTrace::hideAll() {
    options_.fill(false);
    checks_.fill(false);
    singles_.fill(false);
}

bool& QuizTrace::shown(AnswerControl which, int index) {
    if (index < 0 || index >= count(which)) throw StepError("no such answer control");
    switch (which) {
    case AnswerControl::Option1:
        return options_[static_cast<std::size_t>(index)];
    case AnswerControl::Check1:
        return checks_[static_cast<std::size_t>(index)];
    default:
        return singles_[static_cast<std::size_t>(which) - 2];
    }
}

int QuizTrace::count(AnswerControl which) const {
    return isArray(which) ? 5 : 1;
}

bool QuizTrace::isVisible(AnswerControl which, int index) const {
    return const_cast<QuizTrace*>(this)->shown(which, index);
}

void QuizTrace::place(AnswerControl which, int index, double left, double top) {
    shown(which, index) = true;
    const QString name = isArray(which) ? QStringLiteral("%1(%2)").arg(nameOf(which)).arg(index)
                                        : QString::fromLatin1(nameOf(which));
    QString line = QStringLiteral("place control=%1 surface=%2 x=%3 y=%4 width=%5")
                       .arg(name, surface_, traceTwips(left), traceTwips(top),
                            traceTwips(width(which, index)));
    if (which == AnswerControl::Labelien)
        line += QStringLiteral(" caption=%1 tag=%2 font=%3 size=%4 bold=%5 italic=%6 color=%7")
                    .arg(traceText(caption_), traceText(linkPage_), traceText(linkFont_.name),
                         traceNumber(linkFont_.size), QString::number(linkFont_.bold),
                         QString::number(linkFont_.italic), traceColour(linkColour_));
    if (which == AnswerControl::Icovideo)
        line +=
            QStringLiteral(" tooltip=%1 tag=%2").arg(traceText(tooltip_), traceText(videoPage_));
    log_.add(line);
}

double QuizTrace::width(AnswerControl which, int) const {
    switch (which) {
    case AnswerControl::Option1:
    case AnswerControl::Check1:
        return 210;
    case AnswerControl::Text1:
        return 3135;
    case AnswerControl::Image1:
        return 240;
    case AnswerControl::Labelien:
        return 10 * linkFont_.size * static_cast<double>(caption_.size());
    case AnswerControl::Icovideo:
        return 480;
    }
    return 0;
}

void QuizTrace::setCourseLink(const SurfaceFont& font, Colour colour, const QString& caption,
                              const QString& page) {
    linkFont_ = font;
    linkColour_ = colour & 0xFFFFFF;
    caption_ = caption;
    linkPage_ = page;
}

void QuizTrace::setVideoIcon(const QString& tooltip, const QString& page) {
    tooltip_ = tooltip;
    videoPage_ = page;
}

} // namespace zorv
