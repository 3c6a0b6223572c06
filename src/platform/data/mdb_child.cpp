#include "platform/data/mdb_child.h"

#include "platform/data/wire.h"

// mdbtools.h pulls in glib inside extern "C"; glib must come first for C++.
#include <glib.h>
#include <mdbtools.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace zorv::data {

namespace {

using Error = DataControl::Error;

std::uint32_t get16(const std::uint8_t* p) {
    return p[0] | (p[1] << 8);
}
std::uint32_t get32(const std::uint8_t* p) {
    return get16(p) | (static_cast<std::uint32_t>(get16(p + 2)) << 16);
}

class Sender {
public:
    explicit Sender(int fd) : fd_(fd) { buf_.reserve(kChunk * 2); }

    void mark(char c) { buf_.push_back(c); }
    void u32(std::uint32_t v) {
        char b[4];
        std::memcpy(b, &v, 4);
        buf_.insert(buf_.end(), b, b + 4);
    }
    void text(std::string_view s) {
        u32(static_cast<std::uint32_t>(s.size()));
        if (s.size() >= kChunk) {
            flush();
            writeAll(s.data(), s.size());
        } else {
            buf_.insert(buf_.end(), s.begin(), s.end());
        }
        if (buf_.size() >= kChunk) flush();
    }
    void flush() {
        writeAll(buf_.data(), buf_.size());
        buf_.clear();
    }

private:
    static constexpr std::size_t kChunk = 1 << 16;
    void writeAll(const char* p, std::size_t n) {
        while (n > 0) {
            const ssize_t w = ::write(fd_, p, n);
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) ::_exit(3); // the parent is gone
            p += w;
            n -= static_cast<std::size_t>(w);
        }
    }
    int fd_;
    std::vector<char> buf_;
};

[[noreturn]] void failWith(Sender& out, Error e, const std::string& text) {
    out.mark(wire::kError);
    out.u32(static_cast<std::uint32_t>(e));
    out.text(text);
    out.flush();
    ::_exit(0);
}

// Pages read on our own, to check that a memo's pages hold what its header says before the
// library is trusted with it.
class Pages {
public:
    Pages(const std::string& path, const JetFile& f)
        : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)), size_(f.pageSize), count_(f.pages),
          rowCountAt_(f.jet3 ? 8 : 12), buf_(static_cast<std::size_t>(f.pageSize)) {}

    bool load(std::uint32_t page) {
        if (fd_ < 0 || page == 0 || page >= count_) return false;
        const off_t at = static_cast<off_t>(page) * size_;
        return ::pread(fd_, buf_.data(), buf_.size(), at) == static_cast<ssize_t>(buf_.size()) &&
               buf_[0] == 0x01; // a data page (long values live on data pages)
    }
    // Row r of the loaded page.
    bool row(int r, int& start, int& length) const {
        const int rows = static_cast<int>(get16(&buf_[rowCountAt_]));
        if (r >= rows) return false;
        const int first = rowCountAt_ + 2;
        start = static_cast<int>(get16(&buf_[first + 2 * r]) & 0x1FFF);
        const int end =
            r == 0 ? size_ : static_cast<int>(get16(&buf_[first + 2 * (r - 1)]) & 0x1FFF);
        if (start < first + 2 * rows || end > size_ || start > end) return false;
        length = end - start;
        return true;
    }
    const std::uint8_t* data() const { return buf_.data(); }
    long long count() const { return count_; }

private:
    int fd_;
    int size_;
    long long count_;
    int rowCountAt_;
    std::vector<std::uint8_t> buf_;
};

// The byte length of a memo kept outside its row, 0 for one held inline, -1 when the pages
// do not hold what the header announces.
long long memoLength(Pages& pages, const std::uint8_t* header) {
    const std::uint32_t word = get32(header);
    if (word & 0x80000000u) return 0;
    const long long declared = word & 0x3FFFFFFF;
    std::uint32_t at = get32(header + 4);
    int start = 0, length = 0;
    if (word & 0x40000000u) {
        if (!pages.load(at >> 8) || !pages.row(static_cast<int>(at & 0xFF), start, length))
            return -1;
        return length == declared ? declared : -1;
    }
    if (word & 0xFF000000u) return -1; // no such kind
    long long total = 0;
    long long steps = 0;
    do {
        if (++steps > pages.count() || !pages.load(at >> 8) ||
            !pages.row(static_cast<int>(at & 0xFF), start, length) || length < 4)
            return -1;
        total += length - 4;
        if (total > declared) return -1;
        at = get32(pages.data() + start);
    } while (at >> 8);
    return total == declared ? declared : -1;
}

// Numbers as the windows show them as text: whole numbers as they are, floating
// ones with up to 15 (Single: 7) significant digits and E notation outside 1E-04..1E+15.
std::string floating(double v, int digits) {
    if (v == 0) return "0";
    char b[64];
    auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::general, digits);
    std::string s(b, r.ptr);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

std::string currency(std::int64_t v) {
    const bool negative = v < 0;
    const std::uint64_t u =
        negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    std::string s = std::to_string(u / 10000);
    std::string frac = std::to_string(10000 + u % 10000).substr(1);
    while (!frac.empty() && frac.back() == '0')
        frac.pop_back();
    if (!frac.empty()) s += "." + frac;
    return negative ? "-" + s : s;
}

int fixedSize(int type) {
    switch (type) {
    case MDB_BYTE:
        return 1;
    case MDB_INT:
        return 2;
    case MDB_LONGINT:
    case MDB_FLOAT:
        return 4;
    case MDB_DOUBLE:
    case MDB_MONEY:
        return 8;
    default:
        return 0;
    }
}

// The field of the current row held in the fixed area, decoded from the page itself: the
// library's own number formatting depends on the process locale.
bool fixedText(const MdbHandle* mdb, const MdbColumn* c, std::string& out) {
    const int size = fixedSize(c->col_type);
    if (c->cur_value_len == 0) {
        out.clear(); // NULL
        return true;
    }
    const int start = c->cur_value_start;
    if (c->cur_value_len != size || start < 0 || start + size > mdb->fmt->pg_size) return false;
    const std::uint8_t* p = mdb->pg_buf + start;
    switch (c->col_type) {
    case MDB_BYTE:
        out = std::to_string(p[0]);
        break;
    case MDB_INT:
        out = std::to_string(static_cast<std::int16_t>(get16(p)));
        break;
    case MDB_LONGINT:
        out = std::to_string(static_cast<std::int32_t>(get32(p)));
        break;
    case MDB_FLOAT: {
        float f;
        std::memcpy(&f, p, 4);
        out = floating(f, 7);
        break;
    }
    case MDB_DOUBLE: {
        double d;
        std::memcpy(&d, p, 8);
        out = floating(d, 15);
        break;
    }
    case MDB_MONEY: {
        std::int64_t m;
        std::memcpy(&m, p, 8);
        out = currency(m);
        break;
    }
    }
    return true;
}

// The catalog (its table definition is always on page 2) read whole: a table missing from
// a catalog cut short is damage, not an unknown table.
bool catalogWhole(MdbHandle* mdb) {
    MdbCatalogEntry entry{};
    entry.mdb = mdb;
    std::strcpy(entry.object_name, "MSysObjects");
    entry.object_type = MDB_TABLE;
    entry.table_pg = 2;
    MdbTableDef* t = mdb_read_table(&entry);
    if (!t || !mdb_read_columns(t)) return false;
    unsigned long long rows = 0;
    mdb_rewind_table(t);
    while (rows <= t->num_rows && mdb_fetch_row(t))
        ++rows;
    const bool whole = rows == t->num_rows;
    mdb_free_tabledef(t);
    return whole;
}

MdbTableDef* openTable(MdbHandle* mdb, const std::string& table, Sender& out) {
    GPtrArray* catalog = mdb_read_catalog(mdb, MDB_TABLE);
    if (!catalog || !catalogWhole(mdb)) failWith(out, Error::Damaged, "its catalog cannot be read");
    for (unsigned i = 0; i < catalog->len; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(catalog, i));
        if (entry->object_type != MDB_TABLE ||
            g_ascii_strcasecmp(entry->object_name, table.c_str()) != 0)
            continue;
        MdbTableDef* t = mdb_read_table(entry);
        if (!t || !mdb_read_columns(t))
            failWith(out, Error::Damaged, "table " + table + " cannot be read");
        return t;
    }
    failWith(out, Error::UnknownTable, "no table named " + table);
}

MdbColumn* column(MdbTableDef* t, unsigned i) {
    return static_cast<MdbColumn*>(g_ptr_array_index(t->columns, i));
}

} // namespace

void readTableInChild(const std::string& path, const std::string& table, const JetFile& file,
                      int fd) {
    // The library reports trouble on stderr and stdout: none of it must reach the user.
    const int null = ::open("/dev/null", O_RDWR);
    if (null >= 0) {
        ::dup2(null, 1);
        ::dup2(null, 2);
    }
    std::setlocale(LC_ALL, "C");
    // Text out as UTF-8; Jet 3 text from the database's own code page (when iconv knows it).
    ::unsetenv("MDBPATH");
    ::setenv("MDB_ICONV", "UTF-8", 1);
    std::string charset = "CP" + std::to_string(file.codePage);
    if (iconv_t cd = iconv_open("UTF-8", charset.c_str()); cd == reinterpret_cast<iconv_t>(-1))
        charset = "CP1252";
    else
        iconv_close(cd);
    ::setenv("MDB_JET3_CHARSET", charset.c_str(), 1);

    Sender out(fd);
    MdbHandle* mdb = mdb_open(path.c_str(), MDB_NOFLAGS);
    if (!mdb) failWith(out, Error::Damaged, "the database cannot be opened");
    mdb_set_boolean_fmt_numbers(mdb);
    MdbTableDef* t = openTable(mdb, table, out);
    const unsigned cols = t->num_cols;

    // First pass, nothing bound: count the rows, check every memo's pages, and find how
    // long a value can get, so that the bound buffers take the longest one whole.
    Pages pages(path, file);
    long long rows = 0;
    long long longest = 0;
    mdb_rewind_table(t);
    while (mdb_fetch_row(t)) {
        if (++rows > static_cast<long long>(t->num_rows))
            failWith(out, Error::Damaged, "table " + table + " holds more rows than it says");
        for (unsigned i = 0; i < cols; ++i) {
            MdbColumn* c = column(t, i);
            longest = std::max<long long>(longest, c->cur_value_len);
            if (c->col_type != MDB_MEMO || c->cur_value_len == 0) continue;
            const int start = c->cur_value_start;
            if (c->cur_value_len < MDB_MEMO_OVERHEAD || start < 0 ||
                start + MDB_MEMO_OVERHEAD > mdb->fmt->pg_size)
                failWith(out, Error::Damaged, "a memo of table " + table + " is damaged");
            const long long n = memoLength(pages, mdb->pg_buf + start);
            if (n < 0)
                failWith(out, Error::Damaged,
                         "a memo of table " + table + " (row " + std::to_string(rows) + ", " +
                             c->name + ") is damaged or cut short");
            longest = std::max(longest, n);
        }
    }
    if (rows != static_cast<long long>(t->num_rows))
        failWith(out, Error::Damaged,
                 "table " + table + ": " + std::to_string(rows) + " of its " +
                     std::to_string(t->num_rows) + " rows can be read");

    // Every stored byte gives at most 3 bytes of UTF-8.
    const std::size_t bindSize =
        static_cast<std::size_t>(std::max<long long>(1 << 16, 3 * longest + 16));
    mdb_set_bind_size(mdb, bindSize);
    std::vector<std::unique_ptr<char[]>> bound(cols);
    std::vector<int> lengths(cols, 0);
    out.mark(wire::kColumns);
    out.u32(cols);
    for (unsigned i = 0; i < cols; ++i) {
        MdbColumn* c = column(t, i);
        out.text(c->name);
        if (fixedSize(c->col_type) != 0 || c->col_type == MDB_OLE) continue;
        bound[i].reset(new char[bindSize]); // left untouched: only what a value needs is used
        bound[i][0] = '\0';
        mdb_bind_column(t, static_cast<int>(i) + 1, bound[i].get(), &lengths[i]);
    }

    long long sent = 0;
    std::string value;
    mdb_rewind_table(t);
    while (mdb_fetch_row(t)) {
        if (++sent > rows) failWith(out, Error::Damaged, "table " + table + " changed while read");
        out.mark(wire::kRecord);
        for (unsigned i = 0; i < cols; ++i) {
            MdbColumn* c = column(t, i);
            if (fixedSize(c->col_type) != 0) {
                if (!fixedText(mdb, c, value))
                    failWith(out, Error::Damaged, "a row of table " + table + " is damaged");
                out.text(value);
            } else if (bound[i]) {
                const auto n = static_cast<std::size_t>(std::max(0, lengths[i]));
                out.text(std::string_view(bound[i].get(), std::min(n, bindSize - 1)));
            } else {
                out.text({}); // OLE objects are not text
            }
        }
    }
    if (sent != rows) failWith(out, Error::Damaged, "table " + table + " changed while read");
    out.mark(wire::kEnd);
    out.flush();
    ::_exit(0);
}

} // namespace zorv::data
