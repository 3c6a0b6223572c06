// The link dispatcher: every navigation of the viewer passes a link code through here.
#include "multim.h"

#include "common/link_code.h"
#include "common/numbers.h"
#include "common/resume.h"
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
            bool retourPage = false;
            step([&] { retourPage = openTest(toInt16(CodeLien::number(code)), code); });
            if (retourPage) continue; // the pupil left the test for a page: show it
        }
        if (CodeLien::hasPrefix(code, u"BDC")) step([&] { openOrderForm(); });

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

// The simulation programs, the test window and the order window are not part of this window;
// until they are, their codes are recognised and go no further.
void Multim::LancerModule(std::int16_t& code) {}

bool Multim::openTest(std::int16_t number, QString& code) {
    return false;
}

void Multim::openOrderForm() {}

} // namespace zorv
