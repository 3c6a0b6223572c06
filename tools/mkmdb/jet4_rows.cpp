#include "jet4_layout.h"

#include <algorithm>
#include <cctype>

namespace zorv::jet4::detail {

namespace {

constexpr int kInlineMemo = 64;
constexpr std::uint32_t kMaxMemoBytes = 0xFFFFFF;

std::string where(const std::string& table, std::size_t row) {
    return "table " + table + ", row " + std::to_string(row + 1);
}

// A text value as the file stores it: UCS-2 (compressed when that pays) in Jet 4, the
// database's code page in Jet 3.
Bytes stored(const Format& f, const std::string& utf8, const std::u16string& text, bool memo,
             const std::string& at) {
    if (f.jet3) {
        auto b = toCodePage(utf8, f.textCodePage());
        if (!b)
            refuse(at + ": a character has no place in code page " +
                   std::to_string(f.textCodePage()));
        return *b;
    }
    auto b = storedText(text, f.compress && (!memo || text.size() <= 1024));
    if (!b) refuse(at + ": a text starting with U+FEFF cannot be stored");
    return *b;
}

void putSmall(const Format& f, Bytes& b, std::size_t at, std::size_t v) {
    if (f.jet3)
        b[at] = static_cast<std::uint8_t>(v);
    else
        put16(&b[at], static_cast<std::uint32_t>(v));
}

} // namespace

void refuse(const std::string& what) {
    throw WriteError(what);
}

int Col::definedSize(const Format& f) const {
    switch (code) {
    case kBoolean:
    case kByte:
        return 1;
    case kInteger:
        return 2;
    case kLong:
        return 4;
    case kDouble:
        return 8;
    case kText:
        return f.jet3 ? length : 2 * length;
    default:
        return 0;
    }
}

Code codeOf(Type t) {
    switch (t) {
    case Type::Boolean:
        return kBoolean;
    case Type::Byte:
        return kByte;
    case Type::Integer:
        return kInteger;
    case Type::Long:
        return kLong;
    case Type::Double:
        return kDouble;
    case Type::Text:
        return kText;
    case Type::Memo:
        return kMemo;
    }
    return kLong;
}

std::u16string checkedName(const std::string& name, const std::string& what) {
    auto n = toUcs2(name);
    if (!n || n->empty() || n->size() > 64) refuse(what + ": the name must be 1 to 64 characters");
    return *n;
}

bool sameName(const std::u16string& a, const std::u16string& b) {
    auto fold = [](char16_t c) { return c < 0x80 ? static_cast<char16_t>(std::tolower(c)) : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [&](char16_t x, char16_t y) { return fold(x) == fold(y); });
}

TableLayout makeTableLayout(const Format& f, const std::string& name,
                            const std::vector<std::pair<Column, Code>>& columns, bool system) {
    TableLayout s;
    s.name = name;
    s.system = system;
    checkedName(name, "table " + name);
    if (columns.empty()) refuse("table " + name + ": no columns");
    for (const auto& [c, code] : columns) {
        Col col;
        const std::string what = "table " + name + ", column " + c.name;
        col.name = c.name;
        col.name16 = checkedName(c.name, what);
        for (const Col& other : s.cols)
            if (sameName(other.name16, col.name16))
                refuse("table " + name + ": two columns named " + c.name);
        if (f.jet3) {
            auto b = toCodePage(c.name, f.textCodePage());
            if (!b)
                refuse(what + ": the name has no place in code page " +
                       std::to_string(f.textCodePage()));
            col.stored = *b;
        } else {
            for (char16_t u : col.name16)
                col.stored.insert(col.stored.end(), {std::uint8_t(u & 0xFF), std::uint8_t(u >> 8)});
        }
        col.code = code;
        if (code == kText) {
            if (c.length < 1 || c.length > 255) refuse(what + ": Text length must be 1 to 255");
            col.length = c.length;
        }
        col.number = static_cast<int>(s.cols.size());
        s.cols.push_back(std::move(col));
    }
    for (Col& col : s.cols) {
        if (col.fixed()) {
            col.fixedOffset = s.fixedArea;
            col.varBefore = s.varCount;
            s.fixedArea += col.rowSize(f);
        } else {
            col.varIndex = s.varCount++;
        }
    }
    return s;
}

// The row: column count, fixed area, variable data, then from the end backwards the null
// mask, the variable column count, the variable offsets and the end of the variable data.
// Jet 4 writes counts and offsets in two bytes, Jet 3 in one.
Row encodeRow(const Format& f, const TableLayout& table, const std::vector<Value>& values,
              std::size_t rowIndex) {
    const std::string at = where(table.name, rowIndex);
    if (values.size() != table.cols.size())
        refuse(at + ": " + std::to_string(values.size()) + " values for " +
               std::to_string(table.cols.size()) + " columns");
    const std::size_t n = table.cols.size();
    Bytes fixed(table.fixedArea, 0);
    std::vector<Bytes> var(table.varCount);
    std::vector<bool> present(n, false);
    std::vector<std::pair<int, Bytes>> longs; // var index, bytes kept outside the row

    for (const Col& c : table.cols) {
        const auto& v = values[c.number].get();
        const std::string atCol = at + ", column " + c.name;
        if (std::holds_alternative<std::monostate>(v)) {
            if (c.code == kBoolean) refuse(atCol + ": a Boolean cannot be NULL");
            continue;
        }
        present[c.number] = true;
        auto whole = [&](std::int64_t lo, std::int64_t hi) {
            if (const auto* i = std::get_if<std::int64_t>(&v)) {
                if (*i < lo || *i > hi) refuse(atCol + ": " + std::to_string(*i) + " out of range");
                return *i;
            }
            refuse(atCol + ": expects a whole number");
        };
        std::uint8_t* p = fixed.data() + c.fixedOffset;
        switch (c.code) {
        case kBoolean:
            if (const auto* b = std::get_if<bool>(&v))
                present[c.number] = *b;
            else if (const auto* i = std::get_if<std::int64_t>(&v))
                present[c.number] = *i != 0;
            else
                refuse(atCol + ": expects a Boolean");
            break;
        case kByte:
            p[0] = static_cast<std::uint8_t>(whole(0, 255));
            break;
        case kInteger:
            put16(p, static_cast<std::uint32_t>(whole(-32768, 32767)));
            break;
        case kLong:
            put32(p, static_cast<std::uint32_t>(whole(INT32_MIN, INT32_MAX)));
            break;
        case kDouble:
            if (const auto* d = std::get_if<double>(&v))
                putDouble(p, *d);
            else if (const auto* i = std::get_if<std::int64_t>(&v))
                putDouble(p, static_cast<double>(*i));
            else
                refuse(atCol + ": expects a number");
            break;
        case kText:
        case kMemo: {
            const auto* s = std::get_if<std::string>(&v);
            if (!s) refuse(atCol + ": expects text");
            const auto text = toUcs2(*s);
            if (!text) refuse(atCol + ": not UTF-8 text of the Basic Multilingual Plane");
            if (c.code == kText && static_cast<int>(text->size()) > c.length)
                refuse(atCol + ": " + std::to_string(text->size()) + " characters for Text(" +
                       std::to_string(c.length) + ")");
            Bytes stored = detail::stored(f, *s, *text, c.code == kMemo, atCol);
            if (c.code == kText) {
                var[c.varIndex] = std::move(stored);
                break;
            }
            if (stored.size() > kMaxMemoBytes) refuse(atCol + ": memo too long");
            Bytes header(12, 0);
            put24(header.data(), static_cast<std::uint32_t>(stored.size()));
            if (stored.size() <= static_cast<std::size_t>(kInlineMemo)) {
                header[3] = 0x80;
                header.insert(header.end(), stored.begin(), stored.end());
            } else {
                header[3] =
                    stored.size() <= static_cast<std::size_t>(f.singleLongValue()) ? 0x40 : 0x00;
                longs.emplace_back(c.varIndex, std::move(stored));
            }
            var[c.varIndex] = std::move(header);
            break;
        }
        default:
            refuse(atCol + ": only NULL can be written in this column");
        }
    }

    const std::size_t small = f.jet3 ? 1 : 2;
    Row row;
    Bytes& b = row.bytes;
    b.resize(small);
    putSmall(f, b, 0, n);
    b.insert(b.end(), fixed.begin(), fixed.end());
    std::vector<std::size_t> offsets;
    for (int i = 0; i < table.varCount; ++i) {
        offsets.push_back(b.size());
        for (auto& [index, bytes] : longs)
            if (index == i) row.longs.push_back({b.size(), std::move(bytes)});
        b.insert(b.end(), var[i].begin(), var[i].end());
    }
    if (table.varCount > 0) {
        const std::size_t eod = b.size();
        b.resize(b.size() + small * (offsets.size() + 2));
        std::size_t p = eod;
        putSmall(f, b, p, eod);
        for (auto it = offsets.rbegin(); it != offsets.rend(); ++it)
            putSmall(f, b, p += small, *it);
        putSmall(f, b, p + small, static_cast<std::size_t>(table.varCount));
    }
    const std::size_t mask = b.size();
    b.resize(b.size() + (n + 7) / 8, 0);
    for (std::size_t c = 0; c < n; ++c)
        if (present[c]) b[mask + c / 8] |= static_cast<std::uint8_t>(1u << (c % 8));
    if (b.size() > static_cast<std::size_t>(f.maxRow))
        refuse(at + ": the row takes " + std::to_string(b.size()) + " bytes, more than the " +
               std::to_string(f.maxRow) +
               (f.jet3 ? " a Jet 3 row is written with" : " a data page holds"));
    return row;
}

Bytes tableDefinition(const Format& f, const TableLayout& table, std::size_t rowCount,
                      std::uint32_t usageMap, std::uint32_t freeMap,
                      const std::vector<std::pair<std::uint32_t, std::uint32_t>>& longValueMaps) {
    // Where the counts and map pointers stand, and how a column descriptor is laid out.
    struct Layout {
        int rows, type, maxCols, varCols, cols, usage, free, start, entry;
        int number, varIndex, rowNumber, flags, fixedAt, size;
    };
    static constexpr Layout jet4{0x10, 0x28, 0x29, 0x2B, 0x2D, 0x37, 0x3B, 0x3F,
                                 25,   5,    7,    9,    15,   21,   23};
    static constexpr Layout jet3{0x0C, 0x14, 0x15, 0x17, 0x19, 0x23, 0x27, 0x2B,
                                 18,   1,    3,    5,    13,   14,   16};
    const Layout& l = f.jet3 ? jet3 : jet4;

    Bytes t(static_cast<std::size_t>(l.start), 0);
    t[0] = 0x02;
    t[1] = 0x01;
    put32(&t[l.rows], static_cast<std::uint32_t>(rowCount));
    if (!f.jet3) t[0x18] = 0x01;
    t[l.type] = table.system ? 0x53 : 0x4E;
    const auto cols = static_cast<std::uint32_t>(table.cols.size());
    put16(&t[l.maxCols], cols);
    put16(&t[l.varCols], static_cast<std::uint32_t>(table.varCount));
    put16(&t[l.cols], cols);
    put32(&t[l.usage], usageMap);
    put32(&t[l.free], freeMap);
    for (const Col& c : table.cols) {
        Bytes d(static_cast<std::size_t>(l.entry), 0);
        d[0] = c.code;
        put16(&d[l.number], static_cast<std::uint32_t>(c.number));
        put16(&d[l.varIndex], static_cast<std::uint32_t>(c.fixed() ? c.varBefore : c.varIndex));
        if (f.jet3) {
            put16(&d[l.rowNumber], static_cast<std::uint32_t>(c.number));
        } else {
            put16(&d[l.rowNumber], table.system ? 0 : static_cast<std::uint32_t>(c.number + 1));
            put16(&d[11], 0x0409);
            d[16] = (c.code == kText || c.code == kMemo) ? 0x01 : 0x00; // compression allowed
        }
        d[l.flags] = c.fixed() ? 0x03 : 0x02;
        put16(&d[l.fixedAt], c.fixed() ? static_cast<std::uint32_t>(c.fixedOffset) : 0);
        put16(&d[l.size], static_cast<std::uint32_t>(c.definedSize(f)));
        t.insert(t.end(), d.begin(), d.end());
    }
    for (const Col& c : table.cols) {
        const std::size_t at = t.size();
        t.resize(at + (f.jet3 ? 1 : 2));
        putSmall(f, t, at, c.stored.size());
        t.insert(t.end(), c.stored.begin(), c.stored.end());
    }
    if (!f.jet3) {
        std::size_t m = 0;
        for (const Col& c : table.cols) {
            if (!c.longValue()) continue;
            std::uint8_t e[10];
            put16(e, static_cast<std::uint32_t>(c.number));
            put32(e + 2, longValueMaps[m].first);
            put32(e + 6, longValueMaps[m].second);
            ++m;
            t.insert(t.end(), e, e + 10);
        }
        t.push_back(0xFF);
        t.push_back(0xFF);
    }
    if (t.size() > static_cast<std::size_t>(f.page))
        refuse("table " + table.name + ": its definition takes " + std::to_string(t.size()) +
               " bytes, more than one page");
    put32(&t[0x08], static_cast<std::uint32_t>(t.size()));
    put16(&t[0x02], static_cast<std::uint32_t>(std::max<long>(0, f.page - 8 - long(t.size()))));
    return t;
}

} // namespace zorv::jet4::detail
