// Writes the round-trip databases and, beside each, the data mdb-reader must find in it as
// JSON (tables in order, columns, rows; NULL as null, so that "" and NULL stay apart).
#include "jet4_writer.h"
#include "round_trip_tables.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

namespace {

std::string json(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char b[8];
            std::snprintf(b, sizeof b, "\\u%04x", c);
            out += b;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string json(const zorv::jet4::Value& v) {
    const auto& x = v.get();
    if (const auto* s = std::get_if<std::string>(&x)) return json(*s);
    if (const auto* i = std::get_if<std::int64_t>(&x)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&x)) {
        char b[32];
        std::snprintf(b, sizeof b, "%.17g", *d);
        return b;
    }
    if (const auto* b = std::get_if<bool>(&x)) return *b ? "true" : "false";
    return "null";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: mdb_reader_fixture FOLDER\n";
        return 2;
    }
    for (bool compress : {true, false}) {
        zorv::jet4::Database db;
        db.compressText = compress;
        zorv::test::addRoundTripTables(db);
        const std::string base = std::string(argv[1]) + (compress ? "/compressed" : "/plain");
        db.write(base + ".mdb");
        std::ofstream out(base + ".json");
        out << "[";
        const char* tsep = "";
        for (const auto& t : db.tables()) {
            out << tsep << "{\"name\":" << json(t.name) << ",\"columns\":[";
            tsep = ",";
            const char* csep = "";
            for (const auto& c : t.columns)
                out << csep << json(c.name), csep = ",";
            out << "],\"rows\":[";
            const char* rsep = "";
            for (const auto& r : t.rows) {
                out << rsep << "[";
                rsep = ",";
                const char* vsep = "";
                for (const auto& v : r)
                    out << vsep << json(v), vsep = ",";
                out << "]";
            }
            out << "]}";
        }
        out << "]\n";
    }
    return 0;
}
