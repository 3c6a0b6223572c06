#pragma once
// The renderer's host while the test window draws a question: the host installed before (the
// main window in the program) for everything, and the test window's answer controls for its
// question box. Installed for the lifetime of the object, then the earlier host comes back.
#include "renderer/forwarding_host.h"

namespace zorv {

class QuestionHost : public ForwardingHost {
public:
    QuestionHost(AnswerControls& controls, const InterfaceSurface& questionBox)
        : ForwardingHost(renderHost()), controls_(controls), box_(questionBox) {
        installRenderHost(this);
    }
    ~QuestionHost() override { installRenderHost(&inner_); }
    QuestionHost(const QuestionHost&) = delete;
    QuestionHost& operator=(const QuestionHost&) = delete;

    AnswerControls* answerControls(const InterfaceSurface& surface) override {
        return &surface == &box_ ? &controls_ : ForwardingHost::answerControls(surface);
    }

private:
    AnswerControls& controls_;
    const InterfaceSurface& box_;
};

} // namespace zorv
