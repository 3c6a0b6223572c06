#include "position_table.h"

#include "common/resume.h"

namespace zorv {

void PositionTable::create(std::int32_t n) {
    if (n < 0) throw StepError("negative bound");
    entries_.assign(static_cast<std::size_t>(n) + 1, 0);
}

void PositionTable::enter(std::int32_t number, std::int16_t position) {
    if (number < 0 || number > INT16_MAX) throw StepError("subscript out of range");
    if (static_cast<std::size_t>(number) >= entries_.size())
        entries_.resize(static_cast<std::size_t>(number) + 1, 0);
    entries_[static_cast<std::size_t>(number)] = position;
}

std::int16_t PositionTable::operator()(std::int32_t number) const {
    if (number < 0 || static_cast<std::size_t>(number) >= entries_.size())
        throw StepError("subscript out of range");
    return entries_[static_cast<std::size_t>(number)];
}

} // namespace zorv
