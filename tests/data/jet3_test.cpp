// Jet 3 files (2 KiB pages, text in a code page): read whole and handed on as UTF-8, the
// text converted from the code page the database names, 1252 when it names none.
#include "data/db_fixture.h"
#include "jet4_writer.h"
#include "platform/data/data_control.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zorv::test {
namespace {

using jet4::null;
using jet4::Type;

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

struct Jet3Case {
    const char* what;
    int codePage;
    std::vector<std::vector<jet4::Value>> rows; // Numeropage, titre, suite, fpc
};

TEST(Jet3, TextComesOutAsUtf8FromTheDatabasesCodePage) {
    const auto dir = scratchDir("data-jet3");
    const std::string french = "L'énergie « cinétique » : œuvre, 20 € ¶\r\n";
    const std::vector<Jet3Case> cases = {
        {"Western (1252)",
         1252,
         {{1, "Accueil é", true, "##SI14\r\nBonjour¶\r\n"},
          {2, null, false, null},
          {3, "", true, ""},
          {4, "€ œ « » ’", false, repeat(french, 3)}, // one long-value page
          {5, "chaîne", true, repeat(french, 200)}}}, // chained: 8 800 bytes
        {"no code page named: 1252", 0, {{1, "Été à Noël : 5 €", true, "Œuvre ¶\r\n"}}},
        {"Cyrillic (1251)", 1251, {{1, "Привет", false, "Энергия ¶\r\n" + repeat("Мир ", 600)}}},
        {"Central European (1250)", 1250, {{1, "Łódź, Kraków", true, "Žluťoučký kůň ¶\r\n"}}},
    };
    // What the user's environment says must not change how a file reads.
    ::setenv("MDB_JET3_CHARSET", "CP437", 1);
    for (const Jet3Case& c : cases) {
        SCOPED_TRACE(c.what);
        jet4::Database db;
        db.version = jet4::Version::Jet3;
        db.codePage = c.codePage;
        auto& t = db.addTable("Cours", {{"Numeropage", Type::Long},
                                        {"titre", Type::Text, 50},
                                        {"suite", Type::Boolean},
                                        {"fpc", Type::Memo}});
        for (const auto& r : c.rows)
            t.addRow(r);
        const auto path = dir / ("cp" + std::to_string(c.codePage) + ".mdb");
        db.write(path.string());
        EXPECT_EQ(std::filesystem::file_size(path) % 2048, 0u);

        DataControl dc;
        dc.setDatabaseName(path.string());
        dc.setRecordSource("Cours");
        ASSERT_TRUE(dc.refresh()) << dc.errorText();
        ASSERT_EQ(dc.recordCount(), static_cast<int>(c.rows.size()));
        for (std::size_t r = 0; r < c.rows.size(); ++r) {
            dc.setAbsolutePosition(static_cast<int>(r));
            auto text = [](const jet4::Value& v) {
                const auto* s = std::get_if<std::string>(&v.get());
                return s ? *s : std::string();
            };
            EXPECT_EQ(dc.field("Numeropage"), std::to_string(r + 1));
            EXPECT_EQ(dc.field("titre"), text(c.rows[r][1])) << "row " << r + 1;
            EXPECT_EQ(dc.field("suite"), std::get<bool>(c.rows[r][2].get()) ? "1" : "0");
            EXPECT_EQ(dc.field("fpc"), text(c.rows[r][3])) << "row " << r + 1;
        }
    }
    ::unsetenv("MDB_JET3_CHARSET");
}

TEST(Jet3, WriterRefusesWhatJet3CannotHold) {
    jet4::Database wide;
    wide.version = jet4::Version::Jet3;
    auto& t = wide.addTable("T", {{"a", Type::Text, 200}, {"b", Type::Text, 200}});
    t.addRow({std::string(200, 'a'), std::string(100, 'b')});
    try {
        wide.bytes();
        ADD_FAILURE() << "written";
    } catch (const jet4::WriteError& e) {
        EXPECT_NE(std::string(e.what()).find("table T, row 1: the row takes"), std::string::npos)
            << e.what();
    }
    jet4::Database western;
    western.version = jet4::Version::Jet3;
    western.addTable("T", {{"a", Type::Memo}}).addRow({"Ω"});
    try {
        western.bytes();
        ADD_FAILURE() << "written";
    } catch (const jet4::WriteError& e) {
        EXPECT_NE(std::string(e.what()).find(
                      "row 1, column a: a character has no place in code page 1252"),
                  std::string::npos)
            << e.what();
    }
}

} // namespace
} // namespace zorv::test
