#pragma once
// Reads a whole table of a database file: the file is checked here, the records are read
// by a child process (see mdb_child.h) and handed back as text, kept in the memory the child
// wrote them into.
#include "platform/data/data_control.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorv::data {

struct TableRead {
    DataControl::Error error = DataControl::Error::None;
    std::string text;
    std::vector<std::string> columns;
    // The records' text lies in `answer` (owned by `keep`): field c of record r starts at
    // fields[r * columns + c], its length in the four bytes before it. NULL is "".
    std::shared_ptr<const void> keep;
    std::string_view answer;
    std::vector<std::uint32_t> fields;

    int recordCount() const {
        return columns.empty() ? 0 : static_cast<int>(fields.size() / columns.size());
    }
    std::string_view field(int record, int column) const;
};

TableRead readTable(const std::string& path, const std::string& table);

// Starts reading that table now, so that it is read while the program does other work
// (before the window system is up, say): the next readTable() of the same file and table
// takes this answer, unless the file changed meanwhile.
void startReading(const std::string& path, const std::string& table);

// The parent's side of a child's whole answer (its messages, see wire.h). False when the
// answer breaks off or is not what a reading child sends; true with the records, or with the
// failure the child reported.
bool parseTable(std::string_view answer, TableRead& r);

} // namespace zorv::data
