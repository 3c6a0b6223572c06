#pragma once
// A page lookup table: page number (or ordering index) to record position, built once at
// start-up. Entries that no record fills hold 0, the first record's position.
//
// The table covers 0 to N (N records) and, beyond that, every number up to the 16-bit limit
// that a record carries: a page numbered above the record count can be shown. A course whose
// numbers all lie within 0 to N gets exactly the table 0 to N.
#include <cstdint>
#include <vector>

namespace zorv {

class PositionTable {
public:
    // Bounds 0 to n, every entry 0.
    void create(std::int32_t n);
    // Entry `number` = position; a negative number throws StepError and enters nothing.
    void enter(std::int32_t number, std::int16_t position);
    // The position of a number; one outside the bounds throws StepError.
    std::int16_t operator()(std::int32_t number) const;

    std::int32_t upperBound() const { return static_cast<std::int32_t>(entries_.size()) - 1; }
    const std::vector<std::int16_t>& entries() const { return entries_; }

private:
    std::vector<std::int16_t> entries_{0};
};

} // namespace zorv
