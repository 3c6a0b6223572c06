// Reading tcqz.mdb: the test's title and count, the row of a question, and files that are
// missing, damaged or without the tables.
#include "data/db_fixture.h"
#include "jet4_writer.h"
#include "platform/data/data_control.h"
#include "selftest/test_database.h"

#include <gtest/gtest.h>

namespace zorv::test {
namespace {

using jet4::null;
using jet4::Type;

class TestDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = scratchDir("test-database");
        jet4::Database db;
        auto& d = db.addTable(
            "DESCRIPTION",
            {{"Chapitre", Type::Integer}, {"Titre", Type::Text, 100}, {"Nbquest", Type::Integer}});
        d.addRow({1, "Premier", 4});
        d.addRow({3, "Troisième", 2});
        d.addRow({null, "Sans numéro", 6});
        d.addRow({3, "Troisième, revu", 5}); // the later row wins
        d.addRow({4, "Sans compte", null});
        auto& c = db.addTable("Contenu", {{"REFERENCE", Type::Long},
                                          {"Question", Type::Memo},
                                          {"solution", Type::Text, 120},
                                          {"type", Type::Integer}});
        c.addRow({301, "A\r\n", "10000", 2});
        c.addRow({101, "B\r\n", "x", 3});
        c.addRow({301, "C\r\n", "01000", 2}); // the earlier row wins
        c.addRow({32901, "D\r\n", "00100", 1});
        c.addRow({null, "E\r\n", "", 1});
        path = (dir / "tcqz.mdb").string();
        db.write(path);
    }
    void open(DataControl& dc, const char* table, const std::string& file) {
        dc.setDatabaseName(file);
        dc.setRecordSource(table);
        dc.refresh();
    }
    std::filesystem::path dir;
    std::string path;
};

TEST_F(TestDatabaseTest, PathInTheProgramFolder) {
    EXPECT_EQ(testDatabasePath(QStringLiteral("/opt/zorv/")), "/opt/zorv/tcqz.mdb");
    EXPECT_EQ(testDatabasePath(QStringLiteral("/opt/zorv")), "/opt/zorv/tcqz.mdb");
}

TEST_F(TestDatabaseTest, DescriptionLastMatchingRowWins) {
    DataControl data1;
    open(data1, "DESCRIPTION", path);
    QString title = QStringLiteral("Label2");
    std::int16_t count = 0;
    readDescription(data1, 3, title, count);
    EXPECT_EQ(title, QStringLiteral("Troisième, revu"));
    EXPECT_EQ(count, 5);

    // No row for the test: both keep their values (the previous test's count).
    readDescription(data1, 9, title, count);
    EXPECT_EQ(title, QStringLiteral("Troisième, revu"));
    EXPECT_EQ(count, 5);

    // A count that is NULL cannot be read: the title is taken, the count stays.
    readDescription(data1, 4, title, count);
    EXPECT_EQ(title, QStringLiteral("Sans compte"));
    EXPECT_EQ(count, 5);

    // A NULL test number is no number, not 0.
    title = QStringLiteral("Label2");
    readDescription(data1, 0, title, count);
    EXPECT_EQ(title, QStringLiteral("Label2"));
}

TEST_F(TestDatabaseTest, QuestionFirstMatchingRow) {
    DataControl data2;
    open(data2, "Contenu", path);
    ASSERT_TRUE(findQuestion(data2, questionReference(3, 1)));
    EXPECT_EQ(data2.absolutePosition(), 0);
    EXPECT_EQ(data2.field("Question"), "A\r\n");
    ASSERT_TRUE(findQuestion(data2, questionReference(1, 1)));
    EXPECT_EQ(data2.field("Question"), "B\r\n");

    // Test 329, question 1: the reference 32901 is past 16 bits and still found.
    EXPECT_EQ(questionReference(329, 1), 32901);
    ASSERT_TRUE(findQuestion(data2, questionReference(329, 1)));
    EXPECT_EQ(data2.field("Question"), "D\r\n");
    EXPECT_EQ(questionReference(32767, 99), 3276799);

    EXPECT_FALSE(findQuestion(data2, questionReference(3, 2)));
    EXPECT_FALSE(findQuestion(data2, 0)) << "a NULL reference is no number";
}

TEST_F(TestDatabaseTest, MissingDamagedOrWithoutTheTables) {
    const std::string missing = (dir / "absent.mdb").string();
    const std::string damaged = (dir / "damaged.mdb").string();
    auto bytes = readBytes(path);
    bytes.resize(bytes.size() / 3);
    writeBytes(damaged, bytes);
    const std::string other = (dir / "other.mdb").string();
    jet4::Database db;
    db.addTable("Cours", {{"a", Type::Long}}).addRow({1});
    db.write(other);

    for (const std::string& file : {missing, damaged, other}) {
        DataControl data1, data2;
        open(data1, "DESCRIPTION", file);
        open(data2, "Contenu", file);
        QString title = QStringLiteral("Label2");
        std::int16_t count = 7;
        readDescription(data1, 3, title, count);
        EXPECT_EQ(title, QStringLiteral("Label2")) << file;
        EXPECT_EQ(count, 7) << file;
        EXPECT_FALSE(findQuestion(data2, 301)) << file;
    }
}

} // namespace
} // namespace zorv::test
