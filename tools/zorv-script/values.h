#pragma once
// Values as zorv-script writes them: numbers as the number writer writes them (without the
// leading blank), texts as JSON strings, booleans 1 and 0, colours #rrggbb.
#include "platform/forms/scripted_control.h"

namespace zorv::script {

QString written(const PropertyValue& v);

} // namespace zorv::script
