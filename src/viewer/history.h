#pragma once
// The page history: the last 100 pages shown, walked with the back and forward buttons.
#include <array>
#include <cstdint>

namespace zorv {

struct PageHistory {
    std::array<std::int16_t, 101> Historique{}; // entries 1 to 100; 0 = empty
    std::int16_t PosHistorique = 0;             // 0 = empty history
    bool NoterHistorique = true;

    // Records page n at the next position; a full history loses its oldest entry.
    void note(std::int16_t n) {
        if (PosHistorique < 100) {
            ++PosHistorique;
        } else {
            for (int i = 1; i <= 99; ++i)
                Historique[static_cast<std::size_t>(i)] =
                    Historique[static_cast<std::size_t>(i) + 1];
        }
        Historique[static_cast<std::size_t>(PosHistorique)] = n;
    }
};

} // namespace zorv
