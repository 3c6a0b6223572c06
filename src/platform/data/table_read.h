#pragma once
// Reads a whole table of a database file: the file is checked here, the records are read
// by a child process (see mdb_child.h) and handed back as text.
#include "platform/data/data_control.h"

#include <string>
#include <vector>

namespace zorv::data {

struct TableRead {
    DataControl::Error error = DataControl::Error::None;
    std::string text;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> records; // one text per column, NULL as ""
};

TableRead readTable(const std::string& path, const std::string& table);

} // namespace zorv::data
