#pragma once
// The number rules every layer shares: how a text becomes a number, and how a number is
// stored in a whole-number field.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorv {

// Leading decimal number of a text: blanks skipped, an optional sign, digits with "." as the
// decimal point; reading stops at the first other character; 0 when the text does not begin
// with a number. Independent of the process locale.
double leadingNumber(std::string_view text);

// The same number when the rule reads the whole text ("12", " 4 "), nothing when it stops
// before the end ("1E2", "12abc") or finds no digit.
std::optional<double> wholeTextNumber(std::string_view text);

// Nearest whole number, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double roundHalfEven(double value);

// Storing into a 16-bit or 32-bit whole-number field: rounded halves to even; a value outside
// the field's range (or not a number) throws OverflowError, which a resume-next step skips.
std::int16_t toInt16(double value);
std::int32_t toInt32(double value);

// Sums and products formed in a 16-bit field fail the same way.
std::int16_t addInt16(std::int32_t a, std::int32_t b);
std::int16_t mulInt16(std::int32_t a, std::int32_t b);

// The whole number of a text, as a bound text box's value is read into a field.
inline std::int16_t int16OfText(std::string_view text) {
    return toInt16(leadingNumber(text));
}
inline std::int32_t int32OfText(std::string_view text) {
    return toInt32(leadingNumber(text));
}

// A number written for the user or into a code: shortest round-trip form, "." as decimal point.
std::string numberText(double value);

} // namespace zorv
