#pragma once
// How the calculator reads a number out of its expression text and writes one back: the
// reader takes the leading number (with an optional exponent), the writer gives at most 15
// significant digits. Both use "." as the decimal point whatever the process locale.
#include "common/resume.h"

#include <string>
#include <string_view>

namespace zorv {

// A number beyond the range of a double.
class NumberRangeError : public StepError {
public:
    NumberRangeError() : StepError("number out of range") {}
};

// Leading number of a text: blanks (space, tab, line feed) are skipped wherever they stand;
// an optional sign, digits, an optional "." and digits, an optional exponent ("E" or "D",
// either case, optional sign, digits). Reading stops at the first character that does not
// fit; a text without a leading number reads 0. Throws NumberRangeError when the number is
// beyond the double range (a number too small to represent reads as 0 or a subnormal).
double readNumber(std::string_view text);

// At most 15 significant digits, as a general conversion at precision 15 would write them:
// positional for decimal exponents -4 to 14, else mantissa, "E", sign and at least two
// exponent digits; no trailing zeros, no trailing "."; no "0" before the point below 1
// ('.5', '-.25'). Zero (negative zero too) is "0". Values that are not negative get a
// leading blank (" 14", '-5'), which the evaluator trims off.
std::string writeNumber(double value);

// writeNumber without its leading blank.
std::string writeNumberTrimmed(double value);

// The calculator's scientific display: one digit, ".", at most seven more digits without
// trailing zeros (the point stays: '5.E-01'), "E", the exponent's sign and at least two
// exponent digits. The mantissa is rounded to eight significant digits, halves away from
// zero, from the fifteen digits the number writer would show ('1.2345679E+08' for
// 123456785). Zero is "0.E+00".
std::string writeScientific(double value);

} // namespace zorv
