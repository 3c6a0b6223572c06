#include "jet4_writer.h"

#include "jet4_encoding.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>

namespace zorv::jet4 {

using detail::Bytes;
using detail::put16;
using detail::put24;
using detail::put32;

namespace {

// File layout: page 0 header, page 1 the first map holder (usage maps of every table),
// page 2 the catalog's definition (both readers look for it there), page 3 its rows; then
// each table's definition, its data pages side by side (so one short usage map covers them),
// and its long-value pages.
constexpr int kPage = 4096;
constexpr int kDataHeader = 14;
constexpr int kMaxRowBytes = 4000;   // what Access itself puts on a data page
constexpr int kMaxRowsPerPage = 256; // a pg_row addresses rows with one byte
constexpr int kInlineMemo = 64;
constexpr int kSingleLongValue = kPage - kDataHeader - 2;
constexpr int kChainPiece = kSingleLongValue - 4;
constexpr int kMapBitmapBytes = 64; // an Access-sized usage map: 512 pages
constexpr int kMapRowBytes = 1 + 4 + kMapBitmapBytes;
constexpr std::uint32_t kMaxMemoBytes = 0xFFFFFF;
constexpr std::uint32_t kCatalogPage = 2;
constexpr std::uint32_t kCatalogDataPage = 3;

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

using Page = std::array<std::uint8_t, kPage>;

struct Col {
    std::string name;
    std::u16string name16;
    Code code;
    int length = 0;      // characters, Text only
    int number = 0;      // column number: null-mask bit and display order
    int varIndex = -1;   // variable columns
    int fixedOffset = 0; // fixed columns, within the fixed area
    int varBefore = 0;   // fixed columns: variable columns before them (what Access writes)
    bool fixed() const { return code != kText && code != kMemo && code != kOle; }
    bool longValue() const { return code == kMemo || code == kOle; }
    int tdefSize() const {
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
            return 2 * length;
        default:
            return 0;
        }
    }
    int rowSize() const { return code == kBoolean ? 0 : tdefSize(); }
};

struct Spec {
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
    std::vector<LongValue> longs;
};

std::string where(const std::string& table, std::size_t row) {
    return "table " + table + ", row " + std::to_string(row + 1);
}

[[noreturn]] void refuse(const std::string& what) {
    throw WriteError(what);
}

std::u16string ucs2Name(const std::string& name, const std::string& what) {
    auto n = detail::toUcs2(name);
    if (!n || n->empty() || n->size() > 64) refuse(what + ": the name must be 1 to 64 characters");
    return *n;
}

bool sameName(const std::u16string& a, const std::u16string& b) {
    auto fold = [](char16_t c) { return c < 0x80 ? static_cast<char16_t>(std::tolower(c)) : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [&](char16_t x, char16_t y) { return fold(x) == fold(y); });
}

Spec makeSpec(const std::string& name, const std::vector<std::pair<Column, Code>>& columns,
              bool system) {
    Spec s;
    s.name = name;
    s.system = system;
    const std::u16string name16 = ucs2Name(name, "table " + name);
    (void)name16;
    if (columns.empty()) refuse("table " + name + ": no columns");
    for (const auto& [c, code] : columns) {
        Col col;
        col.name = c.name;
        col.name16 = ucs2Name(c.name, "table " + name + ", column " + c.name);
        for (const Col& other : s.cols)
            if (sameName(other.name16, col.name16))
                refuse("table " + name + ": two columns named " + c.name);
        col.code = code;
        if (code == kText) {
            if (c.length < 1 || c.length > 255)
                refuse("table " + name + ", column " + c.name + ": Text length must be 1 to 255");
            col.length = c.length;
        }
        col.number = static_cast<int>(s.cols.size());
        s.cols.push_back(std::move(col));
    }
    for (Col& col : s.cols) {
        if (col.fixed()) {
            col.fixedOffset = s.fixedArea;
            col.varBefore = s.varCount;
            s.fixedArea += col.rowSize();
        } else {
            col.varIndex = s.varCount++;
        }
    }
    return s;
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

// The row as Jet 4 lays it out: column count, fixed area, variable data, then from the end
// backwards the null mask, the variable column count, the variable offsets and the end of
// the variable data.
Row encodeRow(const Spec& spec, const std::vector<Value>& values, std::size_t rowIndex,
              bool compress) {
    const std::string at = where(spec.name, rowIndex);
    if (values.size() != spec.cols.size())
        refuse(at + ": " + std::to_string(values.size()) + " values for " +
               std::to_string(spec.cols.size()) + " columns");
    const std::size_t n = spec.cols.size();
    Bytes fixed(spec.fixedArea, 0);
    std::vector<Bytes> var(spec.varCount);
    std::vector<bool> present(n, false);
    Row row;
    std::vector<std::pair<int, Bytes>> longs; // var index, bytes kept outside the row

    for (const Col& c : spec.cols) {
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
        std::uint8_t* f = fixed.data() + c.fixedOffset;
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
            f[0] = static_cast<std::uint8_t>(whole(0, 255));
            break;
        case kInteger:
            put16(f, static_cast<std::uint32_t>(whole(-32768, 32767)));
            break;
        case kLong:
            put32(f, static_cast<std::uint32_t>(whole(INT32_MIN, INT32_MAX)));
            break;
        case kDouble:
            if (const auto* d = std::get_if<double>(&v))
                detail::putDouble(f, *d);
            else if (const auto* i = std::get_if<std::int64_t>(&v))
                detail::putDouble(f, static_cast<double>(*i));
            else
                refuse(atCol + ": expects a number");
            break;
        case kText:
        case kMemo: {
            const auto* s = std::get_if<std::string>(&v);
            if (!s) refuse(atCol + ": expects text");
            const auto text = detail::toUcs2(*s);
            if (!text) refuse(atCol + ": not UTF-8 text of the Basic Multilingual Plane");
            if (c.code == kText && static_cast<int>(text->size()) > c.length)
                refuse(atCol + ": " + std::to_string(text->size()) + " characters for Text(" +
                       std::to_string(c.length) + ")");
            const bool compress2 = compress && (c.code == kText || text->size() <= 1024);
            auto stored = detail::storedText(*text, compress2);
            if (!stored) refuse(atCol + ": a text starting with U+FEFF cannot be stored");
            if (c.code == kText) {
                var[c.varIndex] = std::move(*stored);
                break;
            }
            if (stored->size() > kMaxMemoBytes) refuse(atCol + ": memo too long");
            Bytes header(12, 0);
            put24(header.data(), static_cast<std::uint32_t>(stored->size()));
            if (stored->size() <= static_cast<std::size_t>(kInlineMemo)) {
                header[3] = 0x80;
                header.insert(header.end(), stored->begin(), stored->end());
            } else {
                header[3] =
                    stored->size() <= static_cast<std::size_t>(kSingleLongValue) ? 0x40 : 0x00;
                longs.emplace_back(c.varIndex, std::move(*stored));
            }
            var[c.varIndex] = std::move(header);
            break;
        }
        default:
            refuse(atCol + ": only NULL can be written in this column");
        }
    }

    Bytes& b = row.bytes;
    b.resize(2);
    put16(b.data(), static_cast<std::uint32_t>(n));
    b.insert(b.end(), fixed.begin(), fixed.end());
    std::vector<std::uint16_t> offsets;
    for (int i = 0; i < spec.varCount; ++i) {
        offsets.push_back(static_cast<std::uint16_t>(b.size()));
        for (auto& [index, bytes] : longs)
            if (index == i) row.longs.push_back({b.size(), std::move(bytes)});
        b.insert(b.end(), var[i].begin(), var[i].end());
    }
    if (spec.varCount > 0) {
        const std::size_t eod = b.size();
        const std::size_t tail = 2 + 2 * offsets.size() + 2;
        b.resize(b.size() + tail);
        std::uint8_t* p = b.data() + eod;
        put16(p, static_cast<std::uint32_t>(eod));
        p += 2;
        for (auto it = offsets.rbegin(); it != offsets.rend(); ++it, p += 2)
            put16(p, *it);
        put16(p, static_cast<std::uint32_t>(spec.varCount));
    }
    const std::size_t mask = b.size();
    b.resize(b.size() + (n + 7) / 8, 0);
    for (std::size_t c = 0; c < n; ++c)
        if (present[c]) b[mask + c / 8] |= static_cast<std::uint8_t>(1u << (c % 8));
    if (b.size() > static_cast<std::size_t>(kMaxRowBytes))
        refuse(at + ": the row takes " + std::to_string(b.size()) + " bytes, more than the " +
               std::to_string(kMaxRowBytes) + " a data page holds");
    return row;
}

class Builder {
public:
    explicit Builder(bool compress) : compress_(compress) {
        pages_.resize(4);
        for (auto& p : pages_)
            p.fill(0);
        holders_.push_back({1, {Bytes(kMapRowBytes, 0)}}); // row 0: the global usage map
    }

    std::uint32_t addTable(const Spec& spec, const std::vector<std::vector<Value>>& rows,
                           std::uint32_t tdefPage);
    std::uint32_t newPage() {
        pages_.emplace_back();
        pages_.back().fill(0);
        return static_cast<std::uint32_t>(pages_.size() - 1);
    }
    std::vector<std::uint8_t> finish();

private:
    std::uint32_t mapRow(Bytes row);
    Bytes usageMap(std::uint32_t start, std::uint32_t count) const;
    void dataPage(std::uint32_t page, const std::uint8_t owner[4],
                  const std::vector<const Bytes*>& rows);
    Bytes tdef(const Spec& spec, std::size_t rowCount, std::uint32_t usage, std::uint32_t free,
               const std::vector<std::pair<std::uint32_t, std::uint32_t>>& longMaps) const;

    bool compress_;
    std::vector<Page> pages_;
    struct Holder {
        std::uint32_t page;
        std::vector<Bytes> rows;
    };
    std::vector<Holder> holders_;
};

std::uint32_t Builder::mapRow(Bytes row) {
    auto fits = [&](const Holder& h) {
        std::size_t used = kDataHeader + 2 * (h.rows.size() + 1) + row.size();
        for (const Bytes& r : h.rows)
            used += r.size();
        return used <= kPage && h.rows.size() < kMaxRowsPerPage;
    };
    if (!fits(holders_.back())) holders_.push_back({newPage(), {}});
    Holder& h = holders_.back();
    h.rows.push_back(std::move(row));
    return (h.page << 8) | static_cast<std::uint32_t>(h.rows.size() - 1);
}

Bytes Builder::usageMap(std::uint32_t start, std::uint32_t count) const {
    Bytes m(kMapRowBytes, 0);
    put32(&m[1], start);
    for (std::uint32_t i = 0; i < count; ++i)
        m[5 + i / 8] |= static_cast<std::uint8_t>(1u << (i % 8));
    return m;
}

void Builder::dataPage(std::uint32_t page, const std::uint8_t owner[4],
                       const std::vector<const Bytes*>& rows) {
    Page& p = pages_[page];
    p[0] = 0x01;
    p[1] = 0x01;
    std::copy(owner, owner + 4, &p[4]);
    put16(&p[12], static_cast<std::uint32_t>(rows.size()));
    std::size_t end = kPage;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::size_t start = end - rows[i]->size();
        std::copy(rows[i]->begin(), rows[i]->end(), p.begin() + start);
        put16(&p[kDataHeader + 2 * i], static_cast<std::uint32_t>(start));
        end = start;
    }
    put16(&p[2], static_cast<std::uint32_t>(end - kDataHeader - 2 * rows.size()));
}

Bytes Builder::tdef(const Spec& spec, std::size_t rowCount, std::uint32_t usage, std::uint32_t free,
                    const std::vector<std::pair<std::uint32_t, std::uint32_t>>& longMaps) const {
    Bytes t(0x3F, 0);
    t[0] = 0x02;
    t[1] = 0x01;
    put32(&t[0x10], static_cast<std::uint32_t>(rowCount));
    t[0x18] = 0x01;
    t[0x28] = spec.system ? 0x53 : 0x4E;
    const auto cols = static_cast<std::uint32_t>(spec.cols.size());
    put16(&t[0x29], cols);
    put16(&t[0x2B], static_cast<std::uint32_t>(spec.varCount));
    put16(&t[0x2D], cols);
    put32(&t[0x37], usage);
    put32(&t[0x3B], free);
    for (const Col& c : spec.cols) {
        std::uint8_t d[25] = {};
        d[0] = c.code;
        put16(&d[5], static_cast<std::uint32_t>(c.number));
        put16(&d[7], static_cast<std::uint32_t>(c.fixed() ? c.varBefore : c.varIndex));
        put16(&d[9], spec.system ? 0 : static_cast<std::uint32_t>(c.number + 1));
        put16(&d[11], 0x0409);
        d[15] = c.fixed() ? 0x03 : 0x02;
        d[16] = (c.code == kText || c.code == kMemo) ? 0x01 : 0x00;
        put16(&d[21], c.fixed() ? static_cast<std::uint32_t>(c.fixedOffset) : 0);
        put16(&d[23], static_cast<std::uint32_t>(c.tdefSize()));
        t.insert(t.end(), d, d + 25);
    }
    for (const Col& c : spec.cols) {
        const std::size_t at = t.size();
        t.resize(at + 2 + 2 * c.name16.size());
        put16(&t[at], static_cast<std::uint32_t>(2 * c.name16.size()));
        for (std::size_t i = 0; i < c.name16.size(); ++i)
            put16(&t[at + 2 + 2 * i], c.name16[i]);
    }
    std::size_t m = 0;
    for (const Col& c : spec.cols) {
        if (!c.longValue()) continue;
        std::uint8_t e[10];
        put16(e, static_cast<std::uint32_t>(c.number));
        put32(e + 2, longMaps[m].first);
        put32(e + 6, longMaps[m].second);
        ++m;
        t.insert(t.end(), e, e + 10);
    }
    t.push_back(0xFF);
    t.push_back(0xFF);
    if (t.size() > static_cast<std::size_t>(kPage))
        refuse("table " + spec.name + ": its definition takes " + std::to_string(t.size()) +
               " bytes, more than one page");
    put32(&t[0x08], static_cast<std::uint32_t>(t.size()));
    put16(&t[0x02], static_cast<std::uint32_t>(std::max<long>(0, kPage - 8 - long(t.size()))));
    return t;
}

std::uint32_t Builder::addTable(const Spec& spec, const std::vector<std::vector<Value>>& rows,
                                std::uint32_t tdefPage) {
    std::vector<Row> encoded;
    encoded.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        encoded.push_back(encodeRow(spec, rows[i], i, compress_));

    // Rows onto data pages, in order.
    std::vector<std::vector<std::size_t>> onPage;
    std::size_t used = kPage;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        const std::size_t need = encoded[i].bytes.size() + 2;
        if (onPage.empty() || used + need > kPage || onPage.back().size() == kMaxRowsPerPage) {
            if (tdefPage == kCatalogPage && !onPage.empty())
                refuse("table " + spec.name + ": too many tables for one catalog page");
            onPage.emplace_back();
            used = kDataHeader;
        }
        onPage.back().push_back(i);
        used += need;
    }
    if (onPage.size() > static_cast<std::size_t>(kMapBitmapBytes * 8))
        refuse("table " + spec.name + ": more than " + std::to_string(kMapBitmapBytes * 8) +
               " data pages");
    std::vector<std::uint32_t> dataPages;
    for (std::size_t k = 0; k < onPage.size(); ++k)
        dataPages.push_back(tdefPage == kCatalogPage ? kCatalogDataPage : newPage());

    // Long values after the data pages, one row per page.
    static const std::uint8_t lval[4] = {'L', 'V', 'A', 'L'};
    for (Row& r : encoded) {
        for (LongValue& lv : r.longs) {
            const Bytes& v = lv.bytes;
            std::uint32_t first = 0;
            if (v.size() <= static_cast<std::size_t>(kSingleLongValue)) {
                first = newPage();
                dataPage(first, lval, {&v});
            } else {
                const std::size_t pieces = (v.size() + kChainPiece - 1) / kChainPiece;
                std::vector<std::uint32_t> pg(pieces);
                for (auto& p : pg)
                    p = newPage();
                for (std::size_t k = 0; k < pieces; ++k) {
                    const std::size_t from = k * kChainPiece;
                    const std::size_t to = std::min(v.size(), from + kChainPiece);
                    Bytes piece(4 + to - from, 0);
                    if (k + 1 < pieces) put32(piece.data(), pg[k + 1] << 8);
                    std::copy(v.begin() + long(from), v.begin() + long(to), piece.begin() + 4);
                    dataPage(pg[k], lval, {&piece});
                }
                first = pg[0];
            }
            put32(&r.bytes[lv.header + 4], first << 8);
        }
    }

    std::uint8_t owner[4];
    put32(owner, tdefPage);
    for (std::size_t k = 0; k < onPage.size(); ++k) {
        std::vector<const Bytes*> rs;
        for (std::size_t i : onPage[k])
            rs.push_back(&encoded[i].bytes);
        dataPage(dataPages[k], owner, rs);
    }

    const std::uint32_t start = dataPages.empty() ? tdefPage : dataPages.front();
    const std::uint32_t usage =
        mapRow(usageMap(start, static_cast<std::uint32_t>(dataPages.size())));
    const std::uint32_t free = mapRow(usageMap(start, 0));
    std::vector<std::pair<std::uint32_t, std::uint32_t>> longMaps;
    for (const Col& c : spec.cols)
        if (c.longValue())
            longMaps.emplace_back(mapRow(usageMap(start, 0)), mapRow(usageMap(start, 0)));
    const Bytes t = tdef(spec, rows.size(), usage, free, longMaps);
    std::copy(t.begin(), t.end(), pages_[tdefPage].begin());
    return tdefPage;
}

std::vector<std::uint8_t> Builder::finish() {
    // The global usage map (readers ignore it): every page written, as far as 512 reach.
    const auto count = static_cast<std::uint32_t>(std::min<std::size_t>(pages_.size(), 512));
    Bytes& global = holders_.front().rows.front();
    global = usageMap(0, 0);
    for (std::uint32_t p = 1; p < count; ++p)
        global[5 + p / 8] |= static_cast<std::uint8_t>(1u << (p % 8));
    static const std::uint8_t none[4] = {0, 0, 0, 0};
    for (const Holder& h : holders_) {
        std::vector<const Bytes*> rs;
        for (const Bytes& r : h.rows)
            rs.push_back(&r);
        dataPage(h.page, none, rs);
    }

    Page& p = pages_[0];
    p[1] = 0x01;
    const char magic[] = "Standard Jet DB";
    std::copy(magic, magic + sizeof magic, &p[4]);
    p[0x14] = 0x01; // Jet 4
    std::uint8_t plain[128] = {};
    put16(&plain[0x3C - 0x18], 1252); // code page
    put32(&plain[0x3E - 0x18], 0);    // database key 0: pages are not masked
    put32(&plain[0x6E - 0x18], 0x0409);
    detail::putDouble(&plain[0x72 - 0x18], 0.0); // creation date 0: the password mask is 0
    static const std::uint8_t key[4] = {0xC7, 0xDA, 0x39, 0x6B};
    detail::rc4(key, sizeof key, plain, sizeof plain);
    std::copy(plain, plain + sizeof plain, &p[0x18]);

    std::vector<std::uint8_t> out;
    out.reserve(pages_.size() * kPage);
    for (const Page& pg : pages_)
        out.insert(out.end(), pg.begin(), pg.end());
    return out;
}

} // namespace

Table& Database::addTable(std::string name, std::vector<Column> columns) {
    tables_.push_back(Table{std::move(name), std::move(columns), {}});
    return tables_.back();
}

std::vector<std::uint8_t> Database::bytes() const {
    Builder b(compressText);
    std::vector<std::pair<std::string, std::uint32_t>> written;
    std::vector<std::u16string> names;
    for (const Table& t : tables_) {
        std::vector<std::pair<Column, Code>> cols;
        for (const Column& c : t.columns)
            cols.emplace_back(c, codeOf(c.type));
        const Spec spec = makeSpec(t.name, cols, false);
        const std::u16string n16 = ucs2Name(t.name, "table " + t.name);
        for (const auto& other : names)
            if (sameName(other, n16)) refuse("two tables named " + t.name);
        if (sameName(n16, u"MSysObjects")) refuse("table " + t.name + ": the catalog's name");
        names.push_back(n16);
        written.emplace_back(t.name, b.addTable(spec, t.rows, b.newPage()));
    }

    // The catalog: one row per table (Id = its definition page), and one for itself,
    // flagged as a system table so that listings leave it out.
    const std::vector<std::pair<Column, Code>> catalogCols = {
        {{"Id", Type::Long}, kLong},         {{"Name", Type::Text, 255}, kText},
        {{"Type", Type::Integer}, kInteger}, {{"Flags", Type::Long}, kLong},
        {{"LvProp", Type::Memo}, kOle},
    };
    std::vector<std::vector<Value>> rows;
    rows.push_back({static_cast<int>(kCatalogPage), "MSysObjects", 1,
                    static_cast<long long>(INT32_MIN), null});
    for (const auto& [name, page] : written)
        rows.push_back({static_cast<long long>(page), name, 1, 0, null});
    b.addTable(makeSpec("MSysObjects", catalogCols, true), rows, kCatalogPage);
    return b.finish();
}

void Database::write(const std::string& path) const {
    const std::vector<std::uint8_t> data = bytes();
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!f) refuse("cannot write " + path);
    if (std::fwrite(data.data(), 1, data.size(), f.get()) != data.size() ||
        std::fflush(f.get()) != 0)
        refuse("cannot write " + path);
}

} // namespace zorv::jet4
