// The reading child's own decoding, given what the database library would point it at: a
// column type, a field's bytes as the row holds them, and the database's pages.
//
//   byte 0       column type (fixed numbers, text, memo)
//   byte 1       bit 0: a Jet 3 file (2 KiB pages, text in a code page)
//   bytes 2, 3   length of the field's bytes, which follow
//   the rest     pages 1, 2, ... of the file (page 0, the header, is never a data page)
#include "platform/data/jet_values.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

using namespace zorv::data;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const int type = data[0];
    const bool jet3 = data[1] & 1;
    const std::size_t length = std::min<std::size_t>(data[2] | (data[3] << 8), size - 4);
    const std::string_view value(reinterpret_cast<const char*>(data) + 4, length);
    const std::uint8_t* file = data + 4 + length;
    const std::size_t fileSize = size - 4 - length;
    const int pageSize = jet3 ? 2048 : 4096;

    std::string text;
    fixedText(type, value, text);
    Pages pages(
        [&](std::uint32_t page, std::uint8_t* to) {
            const std::size_t at = static_cast<std::size_t>(page - 1) * pageSize;
            if (page == 0 || at + pageSize > fileSize) return false;
            std::memcpy(to, file + at, static_cast<std::size_t>(pageSize));
            return true;
        },
        pageSize, static_cast<long long>(fileSize / pageSize) + 1, jet3);
    if (type == kJetMemo) {
        memoLength(pages, value);
        if (auto stored = memoBytes(pages, value)) jetText(*stored, jet3, "CP1252");
    } else {
        jetText(value, jet3, jet3 ? "CP1251" : "");
    }
    return 0;
}
