#pragma once
// Showing a window modally over its owner (the platform's Show vbModal): the window is shown, its
// Form_Activate runs, and the call returns once it is hidden or unloaded, the other windows
// taking no input meanwhile; then the owner's Form_Activate runs, as the platform's owner
// was activated again. The Services' watch is told when the window shows, while it waits for input
// and when it has closed.
namespace zorv {

class Form;

// `owner` may be null (no window to activate again). A window already shown modally is
// refused (StepError).
void showModal(Form& window, Form* owner);

} // namespace zorv
