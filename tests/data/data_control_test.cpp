// The data control over a real .mdb: positions, moves, bound consumers, fields as text.
#include "common/resume.h"
#include "data/db_fixture.h"
#include "jet4_writer.h"
#include "platform/data/data_control.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zorv::test {
namespace {

using jet4::null;
using jet4::Type;

class DataControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = scratchDir("data-control");
        jet4::Database db;
        auto& t = db.addTable("Cours", {{"Numeropage", Type::Long},
                                        {"Index", Type::Integer},
                                        {"suite", Type::Boolean},
                                        {"debutimp", Type::Double},
                                        {"titre", Type::Text, 150},
                                        {"fpc", Type::Memo}});
        // Page numbers out of order: the control keeps the stored order, it never sorts.
        t.addRow({30, 3, true, 12.5, "Chimie", "##SI14\r\nChimie¶\r\n"});
        t.addRow({1, 1, false, null, "Accueil", ""});
        t.addRow({28, 2, true, 1e15, null, null});
        db.addTable("Vide", {{"a", Type::Long}});
        path = (dir / "ZORV.mdb").string();
        db.write(path);
        dc.setDatabaseName(path);
        dc.setRecordSource("Cours");
    }
    std::filesystem::path dir;
    std::string path;
    DataControl dc;
};

TEST_F(DataControlTest, RefreshMakesTheFirstRecordCurrentAndTellsTheConsumers) {
    int told = 0;
    dc.bind([&] { ++told; });
    ASSERT_TRUE(dc.refresh());
    EXPECT_EQ(dc.error(), DataControl::Error::None);
    EXPECT_EQ(dc.recordCount(), 3);
    EXPECT_EQ(dc.absolutePosition(), 0);
    EXPECT_EQ(dc.field("Numeropage"), "30");
    EXPECT_EQ(told, 1);
}

TEST_F(DataControlTest, MovesAndPositionsFollowTheStoredOrder) {
    ASSERT_TRUE(dc.refresh());
    std::vector<std::string> seen;
    dc.bind([&] { seen.push_back(dc.field("Numeropage")); });
    dc.moveLast();
    EXPECT_EQ(dc.absolutePosition(), 2);
    dc.setAbsolutePosition(1);
    dc.moveFirst();
    EXPECT_EQ(seen, (std::vector<std::string>{"28", "1", "30"}));

    // Out of range: a failing step, and the current record stays.
    dc.setAbsolutePosition(2);
    for (int rank : {-1, 3, 1000}) {
        EXPECT_THROW(dc.setAbsolutePosition(rank), StepError) << rank;
        EXPECT_EQ(dc.absolutePosition(), 2);
    }
    EXPECT_EQ(seen.size(), 4u) << "a failed move tells nobody";
}

TEST_F(DataControlTest, FieldsAsText) {
    ASSERT_TRUE(dc.refresh());
    EXPECT_EQ(dc.field("fpc"), "##SI14\r\nChimie¶\r\n");
    EXPECT_EQ(dc.field("suite"), "1");
    EXPECT_EQ(dc.field("debutimp"), "12.5");
    EXPECT_EQ(dc.field("TITRE"), "Chimie") << "names match without regard to case";
    dc.setAbsolutePosition(1);
    EXPECT_EQ(dc.field("suite"), "0");
    EXPECT_EQ(dc.field("debutimp"), "") << "NULL";
    EXPECT_EQ(dc.field("fpc"), "");
    dc.setAbsolutePosition(2);
    EXPECT_EQ(dc.field("debutimp"), "1E+15");
    EXPECT_EQ(dc.field("titre"), "");

    EXPECT_THROW(dc.field("sommaire"), StepError);
    EXPECT_FALSE(dc.hasField("sommaire"));
    EXPECT_TRUE(dc.hasField("numeropage"));
    EXPECT_EQ(dc.fieldNames(), (std::vector<std::string>{"Numeropage", "Index", "suite", "debutimp",
                                                         "titre", "fpc"}));
}

TEST_F(DataControlTest, FieldsByRankLeaveTheCurrentRecord) {
    ASSERT_TRUE(dc.refresh());
    int told = 0;
    dc.bind([&] { ++told; });
    EXPECT_EQ(dc.fieldAt(2, "Numeropage"), "28");
    EXPECT_EQ(dc.fieldAt(1, "TITRE"), "Accueil");
    EXPECT_EQ(dc.absolutePosition(), 0);
    EXPECT_EQ(told, 0);
    EXPECT_THROW(dc.fieldAt(3, "titre"), StepError);
    EXPECT_THROW(dc.fieldAt(-1, "titre"), StepError);
    EXPECT_THROW(dc.fieldAt(0, "sommaire"), StepError);
}

TEST_F(DataControlTest, TheRecordsStayAsReadUntilTheNextRefresh) {
    ASSERT_TRUE(dc.refresh());
    jet4::Database other;
    other.addTable("Cours", {{"Numeropage", Type::Long}}).addRow({99});
    other.write(path);
    dc.moveLast();
    EXPECT_EQ(dc.field("Numeropage"), "28");
    ASSERT_TRUE(dc.refresh());
    EXPECT_EQ(dc.recordCount(), 1);
    EXPECT_EQ(dc.field("Numeropage"), "99");
}

TEST_F(DataControlTest, AnEmptyTableHasNoCurrentRecord) {
    dc.setRecordSource("Vide");
    int told = 0;
    dc.bind([&] { ++told; });
    ASSERT_TRUE(dc.refresh());
    EXPECT_EQ(dc.recordCount(), 0);
    EXPECT_FALSE(dc.hasRecords());
    EXPECT_EQ(dc.fieldNames(), std::vector<std::string>{"a"});
    EXPECT_THROW(dc.absolutePosition(), StepError);
    EXPECT_THROW(dc.setAbsolutePosition(0), StepError);
    EXPECT_THROW(dc.field("a"), StepError);
    dc.moveFirst();
    dc.moveLast();
    EXPECT_EQ(told, 1) << "only the refresh";
}

TEST_F(DataControlTest, ConsumersCanUnbind) {
    ASSERT_TRUE(dc.refresh());
    int a = 0, b = 0;
    int idB = 0;
    const int idA = dc.bind([&] {
        ++a;
        dc.unbind(idB); // a consumer may unbind another while being told
    });
    idB = dc.bind([&] { ++b; });
    dc.moveLast();
    dc.unbind(idA);
    dc.moveFirst();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

// Numbers as the windows show them: at most 15 significant digits, "." as decimal
// point whatever the locale, E notation only from 1E+15 and below 1E-04.
TEST(DataControlNumbers, NumbersAsTheWindowsShowThem) {
    const auto dir = scratchDir("data-control-numbers");
    struct Case {
        jet4::Value value;
        const char* text;
    };
    const std::vector<Case> doubles = {
        {0.5, "0.5"},
        {-2.25, "-2.25"},
        {1.0 / 3, "0.333333333333333"},
        {100000.0, "100000"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {0.0001, "0.0001"},
        {1e-5, "1E-05"},
        {-0.0, "0"},
        {2.0, "2"},
        {1e300, "1E+300"},
    };
    const std::vector<Case> whole = {{0, "0"}, {-32768, "-32768"}, {32767, "32767"}};
    jet4::Database db;
    auto& d = db.addTable("D", {{"v", Type::Double}});
    for (const auto& c : doubles)
        d.addRow({c.value});
    auto& w = db.addTable("W", {{"i", Type::Integer}, {"l", Type::Long}, {"b", Type::Byte}});
    for (const auto& c : whole)
        w.addRow({c.value, c.value, 0});
    w.addRow({1, -2147483647 - 1, 255});
    db.write((dir / "n.mdb").string());

    DataControl dc;
    dc.setDatabaseName((dir / "n.mdb").string());
    dc.setRecordSource("D");
    ASSERT_TRUE(dc.refresh()) << dc.errorText();
    for (std::size_t i = 0; i < doubles.size(); ++i) {
        dc.setAbsolutePosition(static_cast<int>(i));
        EXPECT_EQ(dc.field("v"), doubles[i].text);
    }
    dc.setRecordSource("W");
    ASSERT_TRUE(dc.refresh());
    for (std::size_t i = 0; i < whole.size(); ++i) {
        dc.setAbsolutePosition(static_cast<int>(i));
        EXPECT_EQ(dc.field("i"), whole[i].text);
        EXPECT_EQ(dc.field("l"), whole[i].text);
    }
    dc.moveLast();
    EXPECT_EQ(dc.field("l"), "-2147483648");
    EXPECT_EQ(dc.field("b"), "255");
}

// A table read ahead (before the window system is up, at start-up) is the table a refresh
// reads, and a file changed since is read afresh; either way the control holds little more
// than the table's text.
TEST(DataControlReading, ReadAheadIsTakenUnlessTheFileChanged) {
    const auto dir = scratchDir("data-read-ahead");
    const std::string path = (dir / "ZORV.mdb").string();
    auto write = [&](int pages) {
        jet4::Database db;
        auto& t = db.addTable("Cours", {{"Numeropage", Type::Long}, {"fpc", Type::Memo}});
        for (int i = 1; i <= pages; ++i)
            t.addRow({i, std::string(3000 + i % 7, 'a' + i % 26) + "\r\n"});
        db.write(path);
    };
    write(200);
    DataControl::startReading(path, "Cours");
    DataControl dc;
    dc.setDatabaseName(path);
    dc.setRecordSource("Cours");
    ASSERT_TRUE(dc.refresh()) << dc.errorText();
    EXPECT_EQ(dc.recordCount(), 200);
    std::size_t text = 0;
    for (int r = 0; r < dc.recordCount(); ++r)
        for (const std::string& name : dc.fieldNames())
            text += dc.fieldAt(r, name).size();
    EXPECT_LE(dc.heldBytes(), text + text / 10);
    EXPECT_EQ(dc.fieldAt(199, "Numeropage"), "200");

    DataControl::startReading(path, "Cours");
    write(3); // changed after the reading started
    ASSERT_TRUE(dc.refresh()) << dc.errorText();
    EXPECT_EQ(dc.recordCount(), 3);
    // A reading of another table is not taken for this one.
    DataControl::startReading(path, "Autre");
    ASSERT_TRUE(dc.refresh());
    EXPECT_EQ(dc.recordCount(), 3);
}

// The database library stops a memo at a NUL character and says it is shorter: the page
// would be cut silently. The memo comes whole, each NUL a blank, kept in the row, on one
// long-value page or chained, in Jet 4 and Jet 3 files.
TEST(DataControlMemos, ANulInsideAMemoIsABlankNotTheEnd) {
    const auto dir = scratchDir("data-memo-nul");
    const std::string nul(1, '\0');
    std::string chained;
    while (chained.size() < 9000)
        chained += "ligne de texte ¶\r\n";
    const std::vector<std::string> memos = {
        "avant" + nul + "après",                        // in the row
        std::string(300, 'a') + nul + "la suite ¶\r\n", // one long-value page
        chained + nul + nul + "fin ¶\r\n",              // chained
    };
    for (const auto version : {jet4::Version::Jet4, jet4::Version::Jet3}) {
        SCOPED_TRACE(version == jet4::Version::Jet4 ? "Jet 4" : "Jet 3");
        jet4::Database db;
        db.version = version;
        auto& t = db.addTable("Cours", {{"Numeropage", Type::Long}, {"fpc", Type::Memo}});
        for (std::size_t i = 0; i < memos.size(); ++i)
            t.addRow({static_cast<int>(i + 1), memos[i]});
        const auto path = dir / (version == jet4::Version::Jet4 ? "jet4.mdb" : "jet3.mdb");
        db.write(path.string());
        DataControl dc;
        dc.setDatabaseName(path.string());
        dc.setRecordSource("Cours");
        ASSERT_TRUE(dc.refresh()) << dc.errorText();
        for (std::size_t i = 0; i < memos.size(); ++i) {
            dc.setAbsolutePosition(static_cast<int>(i));
            std::string expected = memos[i];
            std::replace(expected.begin(), expected.end(), '\0', ' ');
            EXPECT_EQ(dc.field("fpc"), expected) << "memo " << i;
        }
    }
}

} // namespace
} // namespace zorv::test
