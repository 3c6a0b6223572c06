#include "floating_menus.h"

#include "common/resume.h"

namespace zorv {

namespace {

void check(int button, int item, int field) {
    if (button < 0 || button > 20 || item < 0 || item > 9 || field < 0 || field > 2)
        throw StepError("outside the floating-menu table");
}

} // namespace

const QString& FloatingMenuTable::get(int button, int item, int field) const {
    check(button, item, field);
    return buttons_[static_cast<std::size_t>(button)][static_cast<std::size_t>(item)]
                   [static_cast<std::size_t>(field)];
}

void FloatingMenuTable::set(int button, int item, int field, const QString& text) {
    check(button, item, field);
    buttons_[static_cast<std::size_t>(button)][static_cast<std::size_t>(item)]
            [static_cast<std::size_t>(field)] = text;
}

void FloatingMenuTable::clear() {
    for (Button& b : buttons_)
        for (Item& i : b)
            for (QString& t : i)
                t.clear();
}

} // namespace zorv
