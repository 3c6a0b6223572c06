#include "platform/data/mdb_child.h"

#include "platform/data/jet_values.h"
#include "platform/data/wire.h"

// mdbtools.h pulls in glib inside extern "C"; glib must come first for C++.
#include <glib.h>
#include <mdbtools.h>

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace zorv::data {

namespace {

using Error = DataControl::Error;

// Ends the child with the failure in place of whatever message was being built: a failure
// half-way through a record never reads as part of it.
[[noreturn]] void failWith(ChildSender& out, Error e, const std::string& text) {
    out.drop();
    out.u32(static_cast<std::uint32_t>(e));
    out.text(text);
    out.send(wire::kError);
    out.finish();
    ::_exit(0);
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

MdbTableDef* openTable(MdbHandle* mdb, const std::string& table, ChildSender& out) {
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

// The current row's value of a column, as the page holds it; false when it lies outside.
bool rawValue(const MdbHandle* mdb, const MdbColumn* c, std::string_view& value) {
    const int start = c->cur_value_start;
    const int length = c->cur_value_len;
    if (length < 0 || start < 0 || start + length > static_cast<int>(mdb->fmt->pg_size))
        return false;
    value = std::string_view(reinterpret_cast<const char*>(mdb->pg_buf) + start,
                             static_cast<std::size_t>(length));
    return true;
}

// Pages read on our own, to check that a memo's pages hold what its header says before the
// library is trusted with it, and to read a memo whole.
Pages filePages(const std::string& path, const JetFile& f) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const int size = f.pageSize;
    return Pages(
        [fd, size](std::uint32_t page, std::uint8_t* to) {
            const off_t at = static_cast<off_t>(page) * size;
            return fd >= 0 && ::pread(fd, to, static_cast<std::size_t>(size), at) == size;
        },
        size, f.pages, f.jet3);
}

} // namespace

void readTableInChild(const std::string& path, const std::string& table, const JetFile& file,
                      ChildSender& out) {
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

    MdbHandle* mdb = mdb_open(path.c_str(), MDB_NOFLAGS);
    if (!mdb) failWith(out, Error::Damaged, "the database cannot be opened");
    mdb_set_boolean_fmt_numbers(mdb);
    MdbTableDef* t = openTable(mdb, table, out);
    const unsigned cols = t->num_cols;

    // Text and Boolean columns come through the library's bound buffers (a text holds at
    // most 255 characters); the numbers are decoded from the page, and memos read whole
    // from their pages, checked against what their header announces.
    constexpr std::size_t kBindSize = 1 << 12;
    mdb_set_bind_size(mdb, kBindSize);
    std::vector<std::unique_ptr<char[]>> bound(cols);
    std::vector<int> lengths(cols, 0);
    out.u32(cols);
    for (unsigned i = 0; i < cols; ++i) {
        MdbColumn* c = column(t, i);
        out.text(c->name);
        if (fixedSize(c->col_type) != 0 || c->col_type == MDB_OLE || c->col_type == MDB_MEMO)
            continue;
        bound[i].reset(new char[kBindSize]);
        bound[i][0] = '\0';
        mdb_bind_column(t, static_cast<int>(i) + 1, bound[i].get(), &lengths[i]);
    }
    out.send(wire::kColumns);

    Pages pages = filePages(path, file);
    long long rows = 0;
    std::string text;
    std::string_view value;
    mdb_rewind_table(t);
    while (mdb_fetch_row(t)) {
        if (++rows > static_cast<long long>(t->num_rows))
            failWith(out, Error::Damaged, "table " + table + " holds more rows than it says");
        for (unsigned i = 0; i < cols; ++i) {
            MdbColumn* c = column(t, i);
            if (fixedSize(c->col_type) != 0) {
                if (!rawValue(mdb, c, value) || !fixedText(c->col_type, value, text))
                    failWith(out, Error::Damaged,
                             "row " + std::to_string(rows) + " of table " + table + " (" + c->name +
                                 ") is damaged");
                out.text(text);
            } else if (c->col_type == MDB_MEMO) {
                if (c->cur_value_len == 0) {
                    out.text({}); // NULL
                    continue;
                }
                std::optional<std::string> stored;
                if (c->cur_value_len >= kMemoHeader && rawValue(mdb, c, value))
                    stored = memoBytes(pages, value);
                if (!stored)
                    failWith(out, Error::Damaged,
                             "a memo of table " + table + " (row " + std::to_string(rows) + ", " +
                                 c->name + ") is damaged or cut short");
                // Whole, whatever it holds: a NUL character is a blank, not its end.
                out.text(jetText(*stored, file.jet3, charset.c_str()));
            } else if (bound[i]) {
                const auto n = static_cast<std::size_t>(std::max(0, lengths[i]));
                out.text(std::string_view(bound[i].get(), std::min(n, kBindSize - 1)));
            } else {
                out.text({}); // OLE objects are not text
            }
        }
        out.send(wire::kRecord);
    }
    if (rows != static_cast<long long>(t->num_rows))
        failWith(out, Error::Damaged,
                 "table " + table + ": " + std::to_string(rows) + " of its " +
                     std::to_string(t->num_rows) + " rows can be read");
    out.send(wire::kEnd);
}

} // namespace zorv::data
