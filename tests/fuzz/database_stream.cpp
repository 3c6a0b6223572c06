// The data control's side of a reading child's answer: each input is the whole answer a
// child writes (its framed messages, see platform/data/wire.h), read as the parent reads it,
// then every field of every record it holds.
#include "platform/data/table_read.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zorv::data::TableRead r;
    if (!zorv::data::parseTable(std::string_view(reinterpret_cast<const char*>(data), size), r))
        return 0;
    std::size_t bytes = 0;
    for (int record = 0; record < r.recordCount(); ++record)
        for (std::size_t c = 0; c < r.columns.size(); ++c)
            bytes += r.field(record, static_cast<int>(c)).size();
    return bytes == SIZE_MAX;
}
