#pragma once
// The calculator's expression evaluator. It works by rewriting the text: canonical form
// first, then in cycles every function whose argument is a number and every innermost
// parenthesis group is replaced by its value, and finally the operators are applied one at
// a time until one number is left. The result does not depend on the process locale.
#include <cstdint>
#include <string>

namespace zorv {

// Evaluates the expression text in place. On success codeErreur is 0 and the text holds the
// result, trimmed ('14', '.5', '1E-05'; the empty text stays empty). Otherwise codeErreur
// is 1 (the calculation failed), 2 (the parentheses do not pair up) or 3 (an operator "^",
// "*" or "/" is followed by another operator or by the end), and the text holds whatever
// the last step left. angle: 1 radians, 0 degrees.
void Evaluer(std::string& expression, std::int16_t& codeErreur, std::int16_t angle);

} // namespace zorv
