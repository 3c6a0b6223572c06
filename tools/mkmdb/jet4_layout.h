#pragma once
// What the writer lays out inside pages: the page format of each Jet version, the columns
// of a table, its rows encoded and its definition.
#include "jet4_encoding.h"
#include "jet4_writer.h"

#include <string>
#include <utility>
#include <vector>

namespace zorv::jet4::detail {

struct Format {
    bool jet3 = false;
    int page = 4096;
    int rowCountAt = 12; // data pages: the row count, then the row offsets
    int maxRow = 4000;   // Jet 4: what Access itself puts on a page; Jet 3: no jump tables
    bool compress = true;
    int codePage = 1252; // named in the header; Jet 3 text and names are in it
    int textCodePage() const { return codePage != 0 ? codePage : 1252; } // 0: none named

    int rowsAt() const { return rowCountAt + 2; }
    int singleLongValue() const { return page - rowsAt() - 2; } // one long-value row per page
    int chainPiece() const { return singleLongValue() - 4; }
};

enum Code : std::uint8_t {
    kBoolean = 0x01,
    kByte = 0x02,
    kInteger = 0x03,
    kLong = 0x04,
    kDouble = 0x07,
    kText = 0x0A,
    kOle = 0x0B,
    kMemo = 0x0C,
};

struct Col {
    std::string name;
    std::u16string name16; // for comparing names
    Bytes stored;          // the name as the definition holds it
    Code code;
    int length = 0;      // characters, Text only
    int number = 0;      // column number: null-mask bit and display order
    int varIndex = -1;   // variable columns
    int fixedOffset = 0; // fixed columns, within the fixed area
    int varBefore = 0;   // fixed columns: variable columns before them (what Access writes)
    bool fixed() const { return code != kText && code != kMemo && code != kOle; }
    bool longValue() const { return code == kMemo || code == kOle; }
    int definedSize(const Format& f) const; // the length the definition gives
    int rowSize(const Format& f) const { return code == kBoolean ? 0 : definedSize(f); }
};

struct TableLayout {
    std::string name;
    std::vector<Col> cols;
    int fixedArea = 0;
    int varCount = 0;
    bool system = false;
};

struct LongValue {
    std::size_t header; // offset of its 12-byte header in the row
    Bytes bytes;
};

struct Row {
    Bytes bytes;
    std::vector<LongValue> longs; // values kept on long-value pages; their pointers come later
};

[[noreturn]] void refuse(const std::string& what);
Code codeOf(Type t);
std::u16string checkedName(const std::string& name, const std::string& what);
bool sameName(const std::u16string& a, const std::u16string& b);

TableLayout makeTableLayout(const Format& f, const std::string& name,
                            const std::vector<std::pair<Column, Code>>& columns, bool system);
Row encodeRow(const Format& f, const TableLayout& table, const std::vector<Value>& values,
              std::size_t rowIndex);
Bytes tableDefinition(const Format& f, const TableLayout& table, std::size_t rowCount,
                      std::uint32_t usageMap, std::uint32_t freeMap,
                      const std::vector<std::pair<std::uint32_t, std::uint32_t>>& longValueMaps);

} // namespace zorv::jet4::detail
