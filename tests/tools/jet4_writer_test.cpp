// The writer's files read back through our data control and through mdb-export, value by
// value, and what the writer must refuse.
#include "data/db_fixture.h"
#include "jet4_writer.h"
#include "platform/data/data_control.h"
#include "round_trip_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace zorv::test {
namespace {

using jet4::null;
using jet4::Type;

// What a reader shows of a written value: NULL as "", Booleans as 1/0.
::testing::AssertionResult sameValue(const jet4::Value& written, const std::string& read) {
    const auto& v = written.get();
    if (const auto* d = std::get_if<double>(&v)) {
        const double back = std::strtod(read.c_str(), nullptr);
        if (!read.empty() && std::abs(back - *d) <= 1e-14 * std::abs(*d))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "read " << read << " for " << *d;
    }
    std::string expected;
    if (const auto* s = std::get_if<std::string>(&v)) expected = *s;
    if (const auto* i = std::get_if<std::int64_t>(&v)) expected = std::to_string(*i);
    if (const auto* b = std::get_if<bool>(&v)) expected = *b ? "1" : "0";
    if (read == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "read " << read.size() << " bytes \"" << read.substr(0, 60) << "\" for "
           << expected.size() << " bytes \"" << expected.substr(0, 60) << "\"";
}

class WriterRoundTrip : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        db.compressText = GetParam();
        addRoundTripTables(db);
        file = scratchDir(std::string("writer-round-trip-") + (GetParam() ? "c" : "p")) / "t.mdb";
        db.write(file.string());
    }
    jet4::Database db;
    std::filesystem::path file;
};

TEST_P(WriterRoundTrip, DataControlReadsEveryValueBack) {
    for (const jet4::Table& t : db.tables()) {
        SCOPED_TRACE(t.name);
        DataControl dc;
        dc.setDatabaseName(file.string());
        dc.setRecordSource(t.name);
        ASSERT_TRUE(dc.refresh()) << dc.errorText();
        std::vector<std::string> names;
        for (const auto& c : t.columns)
            names.push_back(c.name);
        EXPECT_EQ(dc.fieldNames(), names);
        ASSERT_EQ(dc.recordCount(), static_cast<int>(t.rows.size()));
        for (std::size_t r = 0; r < t.rows.size(); ++r) {
            dc.setAbsolutePosition(static_cast<int>(r));
            for (std::size_t c = 0; c < names.size(); ++c)
                EXPECT_TRUE(sameValue(t.rows[r][c], dc.field(names[c])))
                    << "row " << r + 1 << ", " << names[c];
        }
    }
}

TEST_P(WriterRoundTrip, MdbExportReadsEveryValueBack) {
    for (const jet4::Table& t : db.tables()) {
        SCOPED_TRACE(t.name);
        int status = -1;
        const std::string csv =
            runCommand("mdb-export '" + file.string() + "' '" + t.name + "' 2>&1", &status);
        ASSERT_EQ(status, 0) << csv;
        const auto rows = parseCsv(csv);
        ASSERT_EQ(rows.size(), t.rows.size() + 1);
        ASSERT_EQ(rows[0].size(), t.columns.size());
        for (std::size_t c = 0; c < t.columns.size(); ++c)
            EXPECT_EQ(rows[0][c], t.columns[c].name);
        for (std::size_t r = 0; r < t.rows.size(); ++r) {
            ASSERT_EQ(rows[r + 1].size(), t.columns.size()) << "row " << r + 1;
            for (std::size_t c = 0; c < t.columns.size(); ++c)
                EXPECT_TRUE(sameValue(t.rows[r][c], rows[r + 1][c]))
                    << "row " << r + 1 << ", " << t.columns[c].name;
        }
    }
    int status = -1;
    EXPECT_EQ(runCommand("mdb-ver '" + file.string() + "'", &status), "JET4\n");
    EXPECT_EQ(runCommand("mdb-tables -1 '" + file.string() + "'", &status),
              "Mélange\nVide\nFixe\nÉlèves\n");
    EXPECT_EQ(runCommand("mdb-count '" + file.string() + "' Élèves", &status), "700\n");
}

INSTANTIATE_TEST_SUITE_P(Text, WriterRoundTrip, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "compressed" : "plain"; });

TEST(Writer, FileIsWholePagesAndTheSameEveryTime) {
    jet4::Database a, b;
    addRoundTripTables(a);
    addRoundTripTables(b);
    const auto bytes = a.bytes();
    EXPECT_EQ(bytes.size() % 4096, 0u);
    EXPECT_EQ(bytes, b.bytes());
}

struct Refusal {
    const char* what;
    std::vector<jet4::Column> columns;
    std::vector<std::vector<jet4::Value>> rows;
    const char* message; // part of the message
};

TEST(Writer, RefusesWhatItCannotWrite) {
    std::vector<jet4::Column> wide;
    for (int i = 0; i < 200; ++i)
        wide.push_back({"colonne_au_nom_assez_long_" + std::to_string(i), Type::Long});
    std::vector<jet4::Column> texts;
    for (int i = 0; i < 8; ++i)
        texts.push_back({"t" + std::to_string(i), Type::Text, 255});
    // Not compressible (Ā has a low byte of 0): 510 bytes each.
    const std::vector<jet4::Value> full(8, std::string(254, 'A') + "Ā"), ok(8, "a");

    const std::vector<Refusal> cases = {
        {"a row longer than a page", texts, {ok, full}, "table T, row 2: the row takes"},
        {"a definition wider than a page", wide, {}, "table T: its definition takes"},
        {"Text over its length",
         {{"t", Type::Text, 5}},
         {{"abcde"}, {"abcdef"}},
         "table T, row 2, column t: 6 characters for Text(5)"},
        {"Integer out of range",
         {{"n", Type::Integer}},
         {{32767}, {32768}},
         "table T, row 2, column n: 32768 out of range"},
        {"Byte out of range", {{"n", Type::Byte}}, {{-1}}, "row 1, column n: -1 out of range"},
        {"Boolean NULL",
         {{"b", Type::Boolean}},
         {{true}, {null}},
         "row 2, column b: a Boolean cannot be NULL"},
        {"text in a number",
         {{"n", Type::Long}},
         {{"12"}},
         "row 1, column n: expects a whole number"},
        {"number in a text", {{"t", Type::Memo}}, {{12}}, "row 1, column t: expects text"},
        {"too few values",
         {{"a", Type::Long}, {"b", Type::Long}},
         {{1, 2}, {1}},
         "row 2: 1 values for 2 columns"},
        {"malformed UTF-8", {{"t", Type::Memo}}, {{"caf\xC3"}}, "row 1, column t: not UTF-8"},
        {"outside the BMP",
         {{"t", Type::Text, 10}},
         {{"\xF0\x9F\x98\x80"}},
         "row 1, column t: not UTF-8"},
        {"a leading U+FEFF that cannot be compressed",
         {{"t", Type::Memo}},
         {{"\xEF\xBB\xBF"
           "Ā"}},
         "row 1, column t: a text starting with U+FEFF"},
        {"two columns of one name",
         {{"Titre", Type::Long}, {"titre", Type::Long}},
         {},
         "two columns named titre"},
        {"a Text length of 0",
         {{"t", Type::Text, 0}},
         {},
         "column t: Text length must be 1 to 255"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        jet4::Database db;
        auto& t = db.addTable("T", c.columns);
        for (const auto& r : c.rows)
            t.addRow(r);
        try {
            db.bytes();
            ADD_FAILURE() << "written";
        } catch (const jet4::WriteError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }

    jet4::Database twice;
    twice.addTable("Cours", {{"a", Type::Long}});
    twice.addTable("COURS", {{"a", Type::Long}});
    EXPECT_THROW(twice.bytes(), jet4::WriteError);
    jet4::Database unwritable;
    unwritable.addTable("T", {{"a", Type::Long}});
    EXPECT_THROW(unwritable.write("/nonexistent-folder/x.mdb"), jet4::WriteError);
}

} // namespace
} // namespace zorv::test
