// The history buttons and the chapter arrows. The history buttons show their page without
// recording it; the page display sets `avant` from the position either way.
#include "multim.h"

#include "common/link_code.h"
#include "common/numbers.h"
#include "common/resume.h"
#include "platform/forms/command_button.h"
#include "platform/forms/image.h"
#include "platform/forms/mouse_pointer.h"

namespace zorv {

namespace {

// Entry i of the history; an index outside 0 to 100 fails the step that uses it.
std::int16_t entry(const PageHistory& h, int i) {
    if (i < 0 || i > 100) throw StepError("outside the history");
    return h.Historique[static_cast<std::size_t>(i)];
}

} // namespace

void Multim::avant_Click() {
    PageHistory& h = history;
    h.NoterHistorique = false;
    step([&] { h.PosHistorique = addInt16(h.PosHistorique, -1); });
    step([&] {
        QString code = CodeLien::pageCode(entry(h, h.PosHistorique));
        SuivreLien(code);
    });
    apres->setEnabled(true);
    h.NoterHistorique = true;
}

void Multim::apres_Click() {
    PageHistory& h = history;
    h.NoterHistorique = false;
    step([&] { h.PosHistorique = addInt16(h.PosHistorique, 1); });
    step([&] {
        QString code = CodeLien::pageCode(entry(h, h.PosHistorique));
        SuivreLien(code);
    });
    avant->setEnabled(true);
    step([&] {
        if (h.PosHistorique <= 99)
            apres->setEnabled(entry(h, h.PosHistorique + 1) != 0);
        else if (h.PosHistorique == 100)
            apres->setEnabled(false);
    });
    h.NoterHistorique = true;
}

void Multim::avantcours_Click() {
    avantcours->setMousePointer(pointers::Hourglass);
    step([&] {
        std::int32_t index = toInt32(static_cast<double>(IndexCourant) - 1);
        AllerIndex(index);
    });
    avantcours->setMousePointer(pointers::Link);
}

void Multim::suite_Click() {
    suite->setMousePointer(pointers::Hourglass);
    step([&] {
        std::int32_t index = toInt32(static_cast<double>(IndexCourant) + 1);
        AllerIndex(index);
    });
    suite->setMousePointer(pointers::Link);
}

} // namespace zorv
