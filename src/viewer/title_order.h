#pragma once
// The order of the search window's sorted list: titles in French alphabetical order with
// letter case ignored (accents still count), hyphens and apostrophes weighing only when
// all else is equal, as the platform's sorted list box compared its entries.
#include <QString>

#include <cstdint>
#include <vector>

namespace zorv {

struct ListEntry {
    QString text;
    std::int32_t itemData = 0;
};

// Sorts the entries; entries that compare equal keep the order they were given in.
void sortByTitle(std::vector<ListEntry>& entries);

} // namespace zorv
