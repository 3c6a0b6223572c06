// bench-mdb-floor FILE TABLE: the least a reader of the course table can do with libmdb in one
// process: open the file, find the table, bind every column and fetch every row once, text as
// UTF-8. The floor the viewer's start-up is measured against.
#include <glib.h>
#include <mdbtools.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench-mdb-floor FILE TABLE\n");
        return 2;
    }
    ::setenv("MDB_ICONV", "UTF-8", 1);
    MdbHandle* mdb = mdb_open(argv[1], MDB_NOFLAGS);
    if (!mdb) return 1;
    MdbTableDef* t = mdb_read_table_by_name(mdb, argv[2], MDB_TABLE);
    if (!t || !mdb_read_columns(t)) return 1;
    const std::size_t bind = 1 << 20; // every value of the course fits
    mdb_set_bind_size(mdb, bind);
    std::vector<std::unique_ptr<char[]>> values(t->num_cols);
    std::vector<int> lengths(t->num_cols);
    for (unsigned i = 0; i < t->num_cols; ++i) {
        values[i].reset(new char[bind]);
        mdb_bind_column(t, static_cast<int>(i) + 1, values[i].get(), &lengths[i]);
    }
    mdb_rewind_table(t);
    long long rows = 0, bytes = 0;
    while (mdb_fetch_row(t)) {
        ++rows;
        for (int n : lengths)
            bytes += n;
    }
    std::printf("%lld rows, %lld bytes\n", rows, bytes);
    mdb_free_tabledef(t);
    mdb_close(mdb);
    return 0;
}
