// The data control's side of a reading child's answer: each input is the stream of framed
// messages a child sends (see platform/data/wire.h), read as the parent reads it.
#include "platform/data/table_read.h"
#include "platform/data/wire.h"
#include "platform/system/child_process.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::size_t at = 0;
    auto take = [&](void* to, std::size_t n) {
        if (n > size - at) return false;
        std::memcpy(to, data + at, n);
        at += n;
        return true;
    };
    zorv::data::TableRead r;
    zorv::data::receiveTable(
        [&](char& kind, std::string& m) {
            return zorv::readMessage(take, kind, m, zorv::data::wire::kMaxMessage);
        },
        r);
    return 0;
}
