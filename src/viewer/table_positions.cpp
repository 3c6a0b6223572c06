#include "table_positions.h"

#include "common/resume.h"

namespace zorv {

void TablePositions::creer(std::int32_t n) {
    if (n < 0) throw StepError("negative bound");
    entrees_.assign(static_cast<std::size_t>(n) + 1, 0);
}

void TablePositions::entrer(std::int32_t numero, std::int16_t position) {
    if (numero < 0 || numero > INT16_MAX) throw StepError("subscript out of range");
    if (static_cast<std::size_t>(numero) >= entrees_.size())
        entrees_.resize(static_cast<std::size_t>(numero) + 1, 0);
    entrees_[static_cast<std::size_t>(numero)] = position;
}

std::int16_t TablePositions::operator()(std::int32_t numero) const {
    if (numero < 0 || static_cast<std::size_t>(numero) >= entrees_.size())
        throw StepError("subscript out of range");
    return entrees_[static_cast<std::size_t>(numero)];
}

} // namespace zorv
