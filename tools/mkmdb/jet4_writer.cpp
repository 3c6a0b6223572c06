#include "jet4_writer.h"

#include "jet4_layout.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace zorv::jet4 {

using namespace detail;

namespace {

// File layout: page 0 header, page 1 the first map holder (usage maps of every table),
// page 2 the catalog's definition (both readers look for it there), page 3 its rows; then
// each table's definition, its data pages side by side (so one short usage map covers them),
// and its long-value pages.
constexpr int kMaxRowsPerPage = 256; // a pg_row addresses rows with one byte
constexpr int kMapBitmapBytes = 64;  // an Access-sized usage map: 512 pages
constexpr int kMapRowBytes = 1 + 4 + kMapBitmapBytes;
constexpr std::uint32_t kCatalogPage = 2;
constexpr std::uint32_t kCatalogDataPage = 3;

using Page = std::vector<std::uint8_t>;

class Builder {
public:
    explicit Builder(const Format& f) : f_(f) {
        pages_.assign(4, Page(static_cast<std::size_t>(f.page), 0));
        holders_.push_back({1, {Bytes(kMapRowBytes, 0)}}); // row 0: the global usage map
    }

    std::uint32_t addTable(const TableLayout& table, const std::vector<std::vector<Value>>& rows,
                           std::uint32_t tdefPage);
    std::uint32_t newPage() {
        pages_.emplace_back(static_cast<std::size_t>(f_.page), 0);
        return static_cast<std::uint32_t>(pages_.size() - 1);
    }
    std::vector<std::uint8_t> finish();

private:
    std::uint32_t mapRow(Bytes row);
    Bytes usageMap(std::uint32_t start, std::uint32_t count) const;
    void dataPage(std::uint32_t page, const std::uint8_t owner[4],
                  const std::vector<const Bytes*>& rows);

    Format f_;
    std::vector<Page> pages_;
    struct Holder {
        std::uint32_t page;
        std::vector<Bytes> rows;
    };
    std::vector<Holder> holders_;
};

std::uint32_t Builder::mapRow(Bytes row) {
    auto fits = [&](const Holder& h) {
        std::size_t used = f_.rowsAt() + 2 * (h.rows.size() + 1) + row.size();
        for (const Bytes& r : h.rows)
            used += r.size();
        return used <= static_cast<std::size_t>(f_.page) && h.rows.size() < kMaxRowsPerPage;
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
    put16(&p[f_.rowCountAt], static_cast<std::uint32_t>(rows.size()));
    std::size_t end = p.size();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::size_t start = end - rows[i]->size();
        std::copy(rows[i]->begin(), rows[i]->end(), p.begin() + start);
        put16(&p[f_.rowsAt() + 2 * i], static_cast<std::uint32_t>(start));
        end = start;
    }
    put16(&p[2], static_cast<std::uint32_t>(end - f_.rowsAt() - 2 * rows.size()));
}

std::uint32_t Builder::addTable(const TableLayout& table,
                                const std::vector<std::vector<Value>>& rows,
                                std::uint32_t tdefPage) {
    std::vector<Row> encoded;
    encoded.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        encoded.push_back(encodeRow(f_, table, rows[i], i));

    // Rows onto data pages, in order.
    std::vector<std::vector<std::size_t>> onPage;
    const auto page = static_cast<std::size_t>(f_.page);
    std::size_t used = page;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        const std::size_t need = encoded[i].bytes.size() + 2;
        if (onPage.empty() || used + need > page || onPage.back().size() == kMaxRowsPerPage) {
            if (tdefPage == kCatalogPage && !onPage.empty())
                refuse("table " + table.name + ": too many tables for one catalog page");
            onPage.emplace_back();
            used = static_cast<std::size_t>(f_.rowsAt());
        }
        onPage.back().push_back(i);
        used += need;
    }
    if (onPage.size() > static_cast<std::size_t>(kMapBitmapBytes * 8))
        refuse("table " + table.name + ": more than " + std::to_string(kMapBitmapBytes * 8) +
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
            if (v.size() <= static_cast<std::size_t>(f_.singleLongValue())) {
                first = newPage();
                dataPage(first, lval, {&v});
            } else {
                const auto piece = static_cast<std::size_t>(f_.chainPiece());
                const std::size_t pieces = (v.size() + piece - 1) / piece;
                std::vector<std::uint32_t> pg(pieces);
                for (auto& p : pg)
                    p = newPage();
                for (std::size_t k = 0; k < pieces; ++k) {
                    const std::size_t from = k * piece;
                    const std::size_t to = std::min(v.size(), from + piece);
                    Bytes row(4 + to - from, 0);
                    if (k + 1 < pieces) put32(row.data(), pg[k + 1] << 8);
                    std::copy(v.begin() + long(from), v.begin() + long(to), row.begin() + 4);
                    dataPage(pg[k], lval, {&row});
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
    for (const Col& c : table.cols)
        if (c.longValue())
            longMaps.emplace_back(mapRow(usageMap(start, 0)), mapRow(usageMap(start, 0)));
    const Bytes t = tableDefinition(f_, table, rows.size(), usage, free, longMaps);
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
    p[0x14] = f_.jet3 ? 0x00 : 0x01;
    std::uint8_t plain[128] = {};
    put16(&plain[0x3C - 0x18], static_cast<std::uint32_t>(f_.codePage));
    put32(&plain[0x3E - 0x18], 0); // database key 0: pages are not masked
    put32(&plain[0x6E - 0x18], 0x0409);
    putDouble(&plain[0x72 - 0x18], 0.0); // creation date 0: the password mask is 0
    static const std::uint8_t key[4] = {0xC7, 0xDA, 0x39, 0x6B};
    const std::size_t masked = f_.jet3 ? 126 : 128;
    rc4(key, sizeof key, plain, masked);
    std::copy(plain, plain + masked, &p[0x18]);

    std::vector<std::uint8_t> out;
    out.reserve(pages_.size() * static_cast<std::size_t>(f_.page));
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
    Format f;
    if (version == Version::Jet3) {
        f.jet3 = true;
        f.page = 2048;
        f.rowCountAt = 8;
        f.maxRow = 255;
        f.compress = false;
    } else {
        f.compress = compressText;
    }
    f.codePage = codePage;
    Builder b(f);
    std::vector<std::pair<std::string, std::uint32_t>> written;
    std::vector<std::u16string> names;
    for (const Table& t : tables_) {
        std::vector<std::pair<Column, Code>> cols;
        for (const Column& c : t.columns)
            cols.emplace_back(c, codeOf(c.type));
        const TableLayout table = makeTableLayout(f, t.name, cols, false);
        const std::u16string n16 = checkedName(t.name, "table " + t.name);
        for (const auto& other : names)
            if (sameName(other, n16)) refuse("two tables named " + t.name);
        if (sameName(n16, u"MSysObjects")) refuse("table " + t.name + ": the catalog's name");
        names.push_back(n16);
        written.emplace_back(t.name, b.addTable(table, t.rows, b.newPage()));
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
    b.addTable(makeTableLayout(f, "MSysObjects", catalogCols, true), rows, kCatalogPage);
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
