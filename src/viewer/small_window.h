#pragma once
// The frame of the viewer's small fixed windows (the closing window, the update window): a
// dialog of a fixed inner size without minimise or maximise button, kept out of the task bar,
// centred on the screen, with an empty title.
#include <QSize>

namespace zorv {

class Form;

void makeSmallWindow(Form& window, QSize inner);

} // namespace zorv
