#include "function_values.h"

#include "common/resume.h"

#include <cmath>

namespace zorv {

namespace {

[[noreturn]] void outOfDomain() {
    throw StepError("function outside its domain");
}

// Arcsine in radians as atan(v / sqrt(1 - v²)), with the two ends given exactly.
double arcsine(double v) {
    const double quarter = std::atan(1.0);
    if (v == 1) return 2 * quarter;
    if (v == -1) return -2 * quarter;
    const double square = 1 - v * v;
    if (square < 0) outOfDomain();
    const double root = std::sqrt(square);
    if (root == 0) outOfDomain(); // a division by zero
    return std::atan(v / root);
}

} // namespace

double functionValue(std::string_view code, double v, std::int16_t angle) {
    const double pi = 4 * std::atan(1.0);
    const bool radians = angle == 1;
    // Degrees to radians as v * 4 * atan(1) / 180, in that order: the last digit depends on it.
    auto toRadians = [&](double x) { return radians ? x : x * 4 * std::atan(1.0) / 180; };
    auto fromRadians = [&](double x) { return radians ? x : x * 180 / pi; };
    double value = 0;
    if (code == "SQR") {
        if (v < 0) outOfDomain();
        value = std::sqrt(v);
    } else if (code == "EXP") {
        value = std::exp(v);
    } else if (code == "LOG") {
        if (v <= 0) outOfDomain();
        value = std::log(v) / std::log(10.0);
    } else if (code == "LON") {
        if (v <= 0) outOfDomain();
        value = std::log(v);
    } else if (code == "SIN") {
        value = std::sin(toRadians(v));
    } else if (code == "COS") {
        value = std::cos(toRadians(v));
    } else if (code == "TAN") {
        value = std::tan(toRadians(v));
    } else if (code == "ISI") {
        value = fromRadians(arcsine(v));
    } else if (code == "ICO") {
        value = fromRadians(2 * std::atan(1.0) - arcsine(v));
    } else if (code == "ITA") {
        value = fromRadians(std::atan(v));
    } else {
        throw StepError("unknown function");
    }
    if (!std::isfinite(value)) throw StepError("value out of range");
    return value;
}

} // namespace zorv
