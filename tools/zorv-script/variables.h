#pragma once
// The variables `var` reads: the program's globals by name (an element of an array in
// parentheses), and the fields of a window object written `window.field`. A global is one row
// of the table in variables.cpp; a window's fields are its Form::field() (nothing here).
#include "platform/forms/scripted_control.h"

namespace zorv::script {

class Driver;

// Throws ScriptError for a name that is no variable, an element out of range, or a window
// that is not loaded.
PropertyValue readVariable(const Driver& driver, const QString& name);

} // namespace zorv::script
