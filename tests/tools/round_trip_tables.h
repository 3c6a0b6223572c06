#pragma once
// The databases the writer round trips are checked on: every column type, NULLs, empty
// strings, accents, "¶", CR LF, memos inline, on one page and over several pages with the
// lengths at each boundary, a table without rows, one without variable columns, accented
// names and a table of several data pages.
#include "jet4_writer.h"

#include <string>

namespace zorv::test {

void addRoundTripTables(jet4::Database& db);

// A memo of that many characters: a repeated French sentence with accents, "¶" and CR LF.
std::string frenchText(std::size_t characters);

} // namespace zorv::test
