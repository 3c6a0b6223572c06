#include "number_text.h"

#include <charconv>
#include <cmath>

namespace zorv {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isReaderBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// The parts of a number as the reader found them, blanks left out.
struct NumberParts {
    bool negative = false;
    std::string integer;
    std::string fraction;
    bool exponentNegative = false;
    std::string exponent;
};

NumberParts splitNumber(std::string_view text) {
    NumberParts parts;
    std::size_t i = 0;
    auto peek = [&]() -> int {
        while (i < text.size() && isReaderBlank(text[i]))
            ++i;
        return i < text.size() ? static_cast<unsigned char>(text[i]) : -1;
    };
    auto digits = [&](std::string& into) {
        for (int c = peek(); c >= 0 && isDigit(static_cast<char>(c)); c = peek()) {
            into.push_back(static_cast<char>(c));
            ++i;
        }
    };
    int c = peek();
    if (c == '+' || c == '-') {
        parts.negative = c == '-';
        ++i;
    }
    digits(parts.integer);
    if (peek() == '.') {
        ++i;
        digits(parts.fraction);
    }
    c = peek();
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
        ++i;
        c = peek();
        if (c == '+' || c == '-') {
            parts.exponentNegative = c == '-';
            ++i;
        }
        digits(parts.exponent);
    }
    return parts;
}

// Decimal order of the first significant digit (1 for 1 to 9.99, 0 for .1 to .999 ...),
// with the exponent clamped so that absurd exponents cannot overflow the sum.
long long decimalOrder(const NumberParts& parts) {
    long long exponent = 0;
    for (char d : parts.exponent) {
        exponent = exponent * 10 + (d - '0');
        if (exponent > 1'000'000'000) break;
    }
    if (parts.exponentNegative) exponent = -exponent;
    std::string digits = parts.integer + parts.fraction;
    std::size_t first = digits.find_first_not_of('0');
    return static_cast<long long>(parts.integer.size()) - static_cast<long long>(first) + exponent;
}

} // namespace

double readNumber(std::string_view text) {
    NumberParts parts = splitNumber(text);
    std::string digits = parts.integer + parts.fraction;
    if (digits.empty() || digits.find_first_not_of('0') == std::string::npos)
        return parts.negative ? -0.0 : 0.0;
    // A plain form from_chars reads exactly: digits, point, digits, exponent.
    std::string plain = parts.integer.empty() ? "0" : parts.integer;
    if (!parts.fraction.empty()) plain += "." + parts.fraction;
    if (!parts.exponent.empty()) plain += (parts.exponentNegative ? "e-" : "e") + parts.exponent;
    double value = 0.0;
    auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        if (decimalOrder(parts) > 0) throw NumberRangeError();
        value = 0.0; // too small: the nearest double is zero
    }
    return parts.negative ? -value : value;
}

std::string writeNumberTrimmed(double value) {
    if (value == 0) return "0"; // negative zero too
    char buffer[64];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // '0.5' -> '.5', '-0.25' -> '-.25'
    std::size_t zero = text[0] == '-' ? 1 : 0;
    if (text.compare(zero, 2, "0.") == 0) text.erase(zero, 1);
    return text;
}

std::string writeNumber(double value) {
    std::string text = writeNumberTrimmed(value);
    if (text[0] != '-') text.insert(text.begin(), ' ');
    return text;
}

std::string writeScientific(double value) {
    if (value == 0) return "0.E+00";
    // d.dddddddddddddde[+-]x: the fifteen digits the standard display shows.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                std::chars_format::scientific, 14);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (isDigit(c)) digits.push_back(c);
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    exponent);

    const bool up = digits[8] >= '5';
    digits.resize(8);
    if (up) {
        int i = 7;
        for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i)
            digits[static_cast<std::size_t>(i)] = '0';
        if (i >= 0) {
            ++digits[static_cast<std::size_t>(i)];
        } else {
            digits.insert(digits.begin(), '1'); // 9.99999995 -> 10.0000000
            digits.pop_back();
            ++exponent;
        }
    }
    std::string fraction = digits.substr(1);
    fraction.erase(fraction.find_last_not_of('0') + 1);

    std::string out = value < 0 ? "-" : "";
    out += digits[0];
    out += '.';
    out += fraction;
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
}

} // namespace zorv
