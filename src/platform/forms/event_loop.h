#pragma once
// Gives the event loop one turn (the platform's DoEvents): pending window events are handled,
// repaints done, before the caller goes on with its own work.
namespace zorv {

void letEventsRun();

} // namespace zorv
