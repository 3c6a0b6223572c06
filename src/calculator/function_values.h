#pragma once
// The values of the calculator's ten functions, by their three-letter codes.
#include <cstdint>
#include <string_view>

namespace zorv {

// The value of the function `code` ("SIN", "ISI", "LON", ...) at v. The trigonometric
// functions take (direct) or give (inverse) degrees unless angle is 1 (radians). Throws
// StepError outside a function's domain or when the value is not a finite number.
double functionValue(std::string_view code, double v, std::int16_t angle);

} // namespace zorv
