// The calculator's evaluator: the input's first byte picks the angle unit (odd: radians), the
// rest is the expression text.
#include "calculator/evaluator.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string expression(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::int16_t code = 0;
    zorv::Evaluer(expression, code, static_cast<std::int16_t>(data[0] & 1));
    return 0;
}
