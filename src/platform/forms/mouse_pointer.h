#pragma once
// Mouse pointers by the platform's numbers: 0 default, 1 arrow, 11 hourglass, 99 the custom
// pointer (the link cursor of the course pages).
class QCursor;
class QWidget;

namespace zorv {

namespace pointers {
constexpr int Default = 0, Arrow = 1, Hourglass = 11, Link = 99;
}

void applyMousePointer(QWidget* widget, int pointer);

// The picture of the custom pointer (99) for every widget that takes it from now on; until
// it is set, 99 shows the platform's pointing hand.
void setCustomPointer(const QCursor& cursor);

} // namespace zorv
