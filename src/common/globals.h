#pragma once
// The values the windows hand each other that live for the whole run, beside the test state
// (test_state.h) and the calculator's memory (its model): the page chosen in the search window
// and the module number the launcher and the closing window give the flag-file reader.
#include <cstdint>

namespace zorv {

struct Globals {
    std::int32_t PageChoisie = 0; // 0: none
    std::int16_t NumModule = 0;
};

// The one set of the run.
Globals& globals();

} // namespace zorv
