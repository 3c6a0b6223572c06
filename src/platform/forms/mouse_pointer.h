#pragma once
// Mouse pointers by their legacy numbers: 0 default, 1 arrow, 11 hourglass, 99 the custom
// pointer (the link cursor of the course pages).
class QWidget;

namespace zorv {

namespace pointeur {
constexpr int Defaut = 0, Fleche = 1, Sablier = 11, Lien = 99;
}

void applyMousePointer(QWidget* widget, int pointer);

} // namespace zorv
