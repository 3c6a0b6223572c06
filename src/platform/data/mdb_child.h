#pragma once
// The child side of a table read: opens the database with libmdb, reads every record of the
// table and sends it to the parent (see wire.h). Runs only in a child process.
#include "platform/data/jet_file.h"
#include "platform/system/child_process.h"

#include <string>

namespace zorv::data {

void readTableInChild(const std::string& path, const std::string& table, const JetFile& file,
                      ChildSender& out);

} // namespace zorv::data
