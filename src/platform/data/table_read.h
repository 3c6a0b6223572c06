#pragma once
// Reads a whole table of a database file: the file is checked here, the records are read
// by a child process (see mdb_child.h) and handed back as text.
#include "platform/data/data_control.h"

#include <functional>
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

// The parent's side of the child's answer (see wire.h), one message at a time from `next`
// (its kind and payload; false when the stream ends or fails). False when the answer breaks
// off or is not what a reading child sends; true with the records, or with the failure the
// child reported.
bool receiveTable(const std::function<bool(char& kind, std::string& message)>& next, TableRead& r);

} // namespace zorv::data
