#include "numbers.h"

#include "resume.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace zorv {

namespace {
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
} // namespace

namespace {

struct Scan {
    double value = 0;
    bool found = false;  // a digit was read
    std::size_t end = 0; // where reading stopped
};

Scan scanNumber(std::string_view text) {
    // Blanks are skipped wherever they stand inside the number ("- 1 2" reads -12), as the
    // numbers of the course's texts are read; any other character ends it.
    std::string digits;
    digits.reserve(text.size());
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && isBlank(text[i]))
            ++i;
    };
    skipBlanks();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') digits.push_back('-');
        ++i;
    }
    bool seenPoint = false;
    bool seenDigit = false;
    for (;; ++i) {
        skipBlanks();
        if (i >= text.size()) break;
        char c = text[i];
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
            seenDigit = true;
        } else if (c == '.' && !seenPoint) {
            digits.push_back('.');
            seenPoint = true;
        } else {
            break;
        }
    }
    Scan scan;
    scan.end = i;
    if (!seenDigit) return scan;
    scan.found = true;
    const char* first = digits.data();
    const char* last = digits.data() + digits.size();
    auto result = std::from_chars(first, last, scan.value);
    if (result.ec == std::errc::result_out_of_range)
        scan.value = digits.front() == '-' ? -std::numeric_limits<double>::infinity()
                                           : std::numeric_limits<double>::infinity();
    return scan;
}

} // namespace

double leadingNumber(std::string_view text) {
    const Scan scan = scanNumber(text);
    return scan.found ? scan.value : 0.0;
}

std::optional<double> wholeTextNumber(std::string_view text) {
    const Scan scan = scanNumber(text);
    if (!scan.found || scan.end != text.size()) return std::nullopt;
    return scan.value;
}

double roundHalfEven(double value) {
    return std::nearbyint(value);
} // default mode: to even

namespace {
template <typename T> T toWhole(double value) {
    if (std::isnan(value)) throw OverflowError();
    double r = roundHalfEven(value);
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        throw OverflowError();
    return static_cast<T>(r);
}
} // namespace

std::int16_t toInt16(double value) {
    return toWhole<std::int16_t>(value);
}
std::int32_t toInt32(double value) {
    return toWhole<std::int32_t>(value);
}

std::int16_t addInt16(std::int32_t a, std::int32_t b) {
    return toInt16(static_cast<double>(a) + static_cast<double>(b));
}
std::int16_t mulInt16(std::int32_t a, std::int32_t b) {
    return toInt16(static_cast<double>(a) * static_cast<double>(b));
}

std::string numberText(double value) {
    if (value == 0) return "0";
    char buf[64];
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

} // namespace zorv
