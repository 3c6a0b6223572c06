#pragma once
// A small writer of Jet 4 databases (.mdb): a few tables of Boolean, Byte, Integer, Long,
// Double, Text and Memo columns, with NULLs, written so that mdbtools (libmdb, mdb-export)
// and the npm reader mdb-reader read them back exactly. The course builder and the tests
// use it to make real course and test databases.
//
// It writes no indexes, no Access system tables beyond the catalog, no properties: the
// files are for those readers, not for Access. What the readers were not tried with is
// refused with a WriteError naming the table and the row (rows counted from 1), never
// written half right.
//
//   zorv::jet4::Database db;
//   auto& t = db.addTable("Cours", {{"Numeropage", zorv::jet4::Type::Long},
//                                   {"titre", zorv::jet4::Type::Text, 150},
//                                   {"suite", zorv::jet4::Type::Boolean},
//                                   {"fpc", zorv::jet4::Type::Memo}});
//   t.addRow({1, "Accueil", true, "##SI14\r\nBonjour¶\r\n"});
//   t.addRow({2, zorv::jet4::null, false, ""});
//   db.write("/tmp/ZORV.mdb");
//
// Values: Boolean takes bool (never NULL: Jet keeps it in the null mask); Byte, Integer
// and Long take whole numbers in their range; Double takes any number; Text (at most its
// length in characters, 1 to 255) and Memo (up to 8 M characters) take UTF-8 text of the
// Basic Multilingual Plane, stored as given (CR LF stays CR LF). An empty string and NULL
// are different values in the file.
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zorv::jet4 {

enum class Type { Boolean, Byte, Integer, Long, Double, Text, Memo };

// Jet 4 (Access 2000 and later: 4 KiB pages, text in UCS-2) is the writer's own format;
// Jet 3 (Access 97: 2 KiB pages, text in a code page) is for testing readers on older files,
// and takes only rows of at most 255 bytes.
enum class Version { Jet4, Jet3 };

struct Column {
    std::string name;
    Type type;
    int length = 255; // Text only: the most characters a value may hold (1 to 255)
};

struct Null {};
inline constexpr Null null{};

class Value {
public:
    Value() = default; // NULL
    Value(Null) {}
    Value(bool b) : v_(b) {}
    Value(int i) : v_(std::int64_t{i}) {}
    Value(long i) : v_(std::int64_t{i}) {}
    Value(long long i) : v_(std::int64_t{i}) {}
    Value(double d) : v_(d) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
    const std::variant<std::monostate, bool, std::int64_t, double, std::string>& get() const {
        return v_;
    }

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string> v_;
};

class WriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Table {
    std::string name;
    std::vector<Column> columns;
    std::vector<std::vector<Value>> rows;

    // One value per column, in column order. Checked when the database is written.
    Table& addRow(std::vector<Value> row) {
        rows.push_back(std::move(row));
        return *this;
    }
};

class Database {
public:
    // Tables are written in the order they were added; the reference stays valid.
    Table& addTable(std::string name, std::vector<Column> columns);

    Version version = Version::Jet4;
    // Jet 4: short text is stored in the compressed form Access uses when that is smaller
    // (Text values and memos of at most 1024 characters). Off: every value plain UCS-2.
    bool compressText = true;
    // The code page the header names; Jet 3 text and names are stored in it (a character
    // it lacks is refused). 0: the header names none, and Jet 3 text is in 1252, which is
    // what readers take then.
    int codePage = 1252;

    const std::deque<Table>& tables() const { return tables_; }

    // The whole file. Throws WriteError when something cannot be written.
    std::vector<std::uint8_t> bytes() const;
    // Writes the file (replacing it). Throws WriteError, also when the file cannot be written.
    void write(const std::string& path) const;

private:
    std::deque<Table> tables_;
};

} // namespace zorv::jet4
