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

class TablePositions {
public:
    // Bounds 0 to n, every entry 0.
    void creer(std::int32_t n);
    // Entry `numero` = position; a negative number throws StepError and enters nothing.
    void entrer(std::int32_t numero, std::int16_t position);
    // The position of a number; one outside the bounds throws StepError.
    std::int16_t operator()(std::int32_t numero) const;

    std::int32_t borneHaute() const { return static_cast<std::int32_t>(entrees_.size()) - 1; }
    const std::vector<std::int16_t>& entrees() const { return entrees_; }

private:
    std::vector<std::int16_t> entrees_{0};
};

} // namespace zorv
