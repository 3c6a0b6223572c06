// The link dispatcher: every navigation of the viewer passes a link code through here.
#include "multim.h"

#include "common/globals.h"
#include "common/link_code.h"
#include "common/numbers.h"
#include "common/resume.h"
#include "common/test_state.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/mouse_pointer.h"
#include "platform/forms/text_box.h"

namespace zorv {

void Multim::SuivreLien(QString& code) {
    for (;;) {
        renderState().FormeSource = this;
        setPointer(pointers::Hourglass);

        if (CodeLien::hasPrefix(code, u"PAG")) {
            std::int32_t n = 0;
            step([&] { n = toInt32(CodeLien::number(code)); });
            step([&] { Data1.setAbsolutePosition(PosParNumero(n)); });
            step([&] { IndexCourant = toInt32(leadingNumber(TextIndex->text().toStdString())); });
            step([&] { AfficherPage(); });
        }
        if (CodeLien::hasPrefix(code, u"EXE")) {
            step([&] {
                std::int16_t module = toInt16(CodeLien::number(code));
                LancerModule(module);
            });
        }
        if (CodeLien::hasPrefix(code, u"EXO")) {
            TestState& g = testState();
            // A suspended test is opened again whatever the number.
            step([&] {
                if (g.NumTest == 0) g.NumTest = toInt16(CodeLien::number(code));
            });
            step([&] { opener_.openTest(); });
            showTestReturn(g.PageRetourTest != 0);
            if (g.PageRetourTest != 0) {
                code = CodeLien::pageCode(g.PageRetourTest);
                continue; // the pupil left the test for a page: show it
            }
        }
        if (CodeLien::hasPrefix(code, u"BDC")) step([&] { opener_.openOrderForm(); });

        setPointer(pointers::Default);
        return;
    }
}

void Multim::AllerIndex(std::int32_t& index) {
    renderState().FormeSource = this;
    setPointer(pointers::Hourglass);
    step([&] { Data1.setAbsolutePosition(PosParIndex(index)); });
    step([&] { IndexCourant = toInt32(leadingNumber(TextIndex->text().toStdString())); });
    step([&] { AfficherPage(); });
    setPointer(pointers::Default);
}

} // namespace zorv
