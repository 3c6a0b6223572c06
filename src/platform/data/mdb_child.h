#pragma once
// The child side of a table read: opens the database with libmdb, reads every record of the
// table and sends it to the parent (see wire.h). Runs only in a forked child and ends it.
#include "platform/data/jet_file.h"

#include <string>

namespace zorv::data {

[[noreturn]] void readTableInChild(const std::string& path, const std::string& table,
                                   const JetFile& file, int out);

} // namespace zorv::data
