// The data control on files it cannot read: each case gives its failure, leaves the control
// without records, and nothing reaches stderr; damaged copies of a database never crash.
#include "common/resume.h"
#include "data/db_fixture.h"
#include "jet4_writer.h"
#include "platform/data/data_control.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace zorv::test {
namespace {

using Error = DataControl::Error;
using jet4::Type;

// A course-like table with memos inline, on one page and chained, over two data pages.
std::vector<char> courseFixture() {
    jet4::Database db;
    auto& t = db.addTable("Cours", {{"Numeropage", Type::Long},
                                    {"titre", Type::Text, 150},
                                    {"suite", Type::Boolean},
                                    {"fpc", Type::Memo}});
    for (int i = 0; i < 120; ++i) {
        std::string markup = "##SI14\r\nPage " + std::to_string(i) + " : l'énergie¶\r\n";
        while (markup.size() < static_cast<std::size_t>(i % 4) * 1500)
            markup += markup;
        t.addRow({i + 1, "Page " + std::to_string(i), i % 2 == 0, markup});
    }
    db.addTable("DESCRIPTION", {{"Chapitre", Type::Integer}}).addRow({1});
    const auto b = db.bytes();
    return {b.begin(), b.end()};
}

// Everything written to fd 2 while it lives.
class StderrCapture {
public:
    explicit StderrCapture(const std::filesystem::path& file) : file_(file) {
        std::fflush(stderr);
        saved_ = ::dup(2);
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, 2);
        ::close(fd);
    }
    std::string stop() {
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        const auto b = readBytes(file_);
        return {b.begin(), b.end()};
    }

private:
    std::filesystem::path file_;
    int saved_;
};

void expectNoRecords(const DataControl& dc) {
    EXPECT_EQ(dc.recordCount(), 0);
    EXPECT_THROW(dc.absolutePosition(), StepError);
    EXPECT_THROW(dc.field("titre"), StepError);
    EXPECT_FALSE(dc.errorText().empty());
}

TEST(DataControlBadInput, EachCaseGivesItsFailureSilently) {
    const auto dir = scratchDir("data-bad-input");
    const std::vector<char> good = courseFixture();
    auto file = [&](const std::string& name, std::vector<char> bytes) {
        writeBytes(dir / name, bytes);
        return (dir / name).string();
    };
    std::vector<char> text(9000, 'x');
    std::vector<char> cutInPage(good.begin(), good.begin() + 5 * 4096 + 100);
    // Whole pages, but the long-value pages after the data pages are gone.
    std::vector<char> cutAtPage(good.begin(), good.end() - 3 * 4096);
    std::vector<char> headerOnly(good.begin(), good.begin() + 4096);
    std::vector<char> catalogCut(good.begin(), good.begin() + 3 * 4096);
    std::filesystem::create_directories(dir / "a-folder.mdb");
    // The usage map of Cours (its definition is page 4) pointing at a row that is not
    // there: the database library itself crashes on this one.
    std::vector<char> badMap = good;
    badMap[4 * 4096 + 0x37] = static_cast<char>(222);

    struct Case {
        const char* what;
        std::string path;
        std::string table;
        Error error;
    };
    const std::vector<Case> cases = {
        {"missing file", (dir / "absent.mdb").string(), "Cours", Error::MissingFile},
        {"a folder", (dir / "a-folder.mdb").string(), "Cours", Error::MissingFile},
        {"empty path", "", "Cours", Error::MissingFile},
        {"not a Jet file", file("text.mdb", text), "Cours", Error::NotJet},
        {"empty file", file("empty.mdb", {}), "Cours", Error::NotJet},
        {"cut inside a page", file("cut1.mdb", cutInPage), "Cours", Error::Damaged},
        {"cut at a page boundary", file("cut2.mdb", cutAtPage), "Cours", Error::Damaged},
        {"header page only", file("cut3.mdb", headerOnly), "Cours", Error::Damaged},
        {"catalog rows cut", file("cut4.mdb", catalogCut), "Cours", Error::Damaged},
        {"usage map damaged", file("map.mdb", badMap), "Cours", Error::Damaged},
        {"unknown table", file("good.mdb", good), "Contenu", Error::UnknownTable},
        {"empty table name", file("good.mdb", good), "", Error::UnknownTable},
    };
    StderrCapture err(dir / "stderr.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataControl dc;
        dc.setDatabaseName(c.path);
        dc.setRecordSource(c.table);
        EXPECT_FALSE(dc.refresh());
        EXPECT_EQ(dc.error(), c.error) << dc.errorText();
        expectNoRecords(dc);
        if (!c.path.empty()) {
            EXPECT_NE(dc.errorText().find(c.path), std::string::npos) << dc.errorText();
        }
    }
    // A control that read a table and then fails keeps nothing of it.
    DataControl dc;
    dc.setDatabaseName(file("good.mdb", good));
    dc.setRecordSource("Cours");
    ASSERT_TRUE(dc.refresh());
    dc.setDatabaseName((dir / "absent.mdb").string());
    EXPECT_FALSE(dc.refresh());
    expectNoRecords(dc);
    EXPECT_EQ(err.stop(), "");
}

// A row that turns out damaged half-way through being sent: the failure names the row, it is
// never read as part of the record.
TEST(DataControlBadInput, AFailureInsideARecordNamesTheRow) {
    const auto dir = scratchDir("data-inside-record");
    jet4::Database db;
    auto& t = db.addTable("Cours", {{"titre", Type::Text, 150}, {"Numeropage", Type::Long}});
    t.addRow({"Accueil", 1});
    const auto written = db.bytes();
    std::vector<char> bytes(written.begin(), written.end());
    // Numeropage's definition (type Long, column 1, fixed, size 4) made to say 2 bytes: the
    // library then hands over two bytes of a four-byte number, after the title was sent.
    int patched = 0;
    for (std::size_t i = 0; i + 25 <= bytes.size(); ++i) {
        auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[i + k]); };
        if (at(0) == 0x04 && at(5) == 1 && at(6) == 0 && at(15) == 0x03 && at(23) == 4 &&
            at(24) == 0) {
            bytes[i + 23] = 2;
            ++patched;
        }
    }
    ASSERT_EQ(patched, 1);
    writeBytes(dir / "ZORV.mdb", bytes);
    DataControl dc;
    dc.setDatabaseName((dir / "ZORV.mdb").string());
    dc.setRecordSource("Cours");
    EXPECT_FALSE(dc.refresh());
    EXPECT_EQ(dc.error(), Error::Damaged);
    EXPECT_NE(dc.errorText().find("row 1 of table Cours (Numeropage) is damaged"),
              std::string::npos)
        << dc.errorText();
    expectNoRecords(dc);
}

TEST(DataControlBadInput, UnreadableFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const auto dir = scratchDir("data-unreadable");
    writeBytes(dir / "locked.mdb", courseFixture());
    std::filesystem::permissions(dir / "locked.mdb", std::filesystem::perms::none);
    DataControl dc;
    dc.setDatabaseName((dir / "locked.mdb").string());
    dc.setRecordSource("Cours");
    EXPECT_FALSE(dc.refresh());
    EXPECT_EQ(dc.error(), Error::Unreadable);
}

// Seeded and bounded: copies of the fixture damaged at random (bytes overwritten anywhere,
// runs of bytes, page headers, truncation) must each give records or a failure, never a
// crash, a hang or a word on stderr. The database library may crash on some of them: the
// control reads in a child process, so that costs only an error.
TEST(DataControlBadInput, DamagedCopiesNeverCrash) {
    const auto dir = scratchDir("data-damaged");
    const std::vector<char> good = courseFixture();
    const auto path = dir / "damaged.mdb";
    Damage damage(20240611);
    int truncated = 0, truncatedRead = 0;
    StderrCapture err(dir / "stderr.txt");
#if defined(__SANITIZE_ADDRESS__)
    const int copies = 80; // each read forks, and forking a sanitized process is slow
#else
    const int copies = 300;
#endif
    for (int k = 0; k < copies; ++k) {
        std::vector<char> d = good;
        switch (k % 4) {
        case 0:
            damage.scatter(d, 16);
            break;
        case 1:
            damage.run(d, 64);
            break;
        case 2: // page headers and the first row offsets, where the structure lives
            for (std::size_t i = 0, n = 1 + damage.below(4); i < n; ++i)
                d[damage.below(d.size() / 4096) * 4096 + damage.below(64)] = damage.anyByte();
            break;
        case 3:
            d.resize(damage.below(d.size() / 4096) * 4096 + (k % 8 == 3 ? damage.below(4096) : 0));
            ++truncated;
            break;
        }
        writeBytes(path, d);
        DataControl dc;
        dc.setDatabaseName(path.string());
        dc.setRecordSource("Cours");
        if (!dc.refresh()) {
            EXPECT_NE(dc.error(), Error::None);
            EXPECT_EQ(dc.recordCount(), 0);
            EXPECT_FALSE(dc.errorText().empty());
        } else {
            truncatedRead += k % 4 == 3;
            EXPECT_LE(dc.recordCount(), 120) << "copy " << k;
            for (int r = 0; r < dc.recordCount(); ++r) {
                dc.setAbsolutePosition(r);
                (void)dc.field("fpc");
            }
        }
    }
    EXPECT_EQ(err.stop(), "");
    EXPECT_GT(truncated, 0);
    EXPECT_EQ(truncatedRead, 0) << "a cut copy is damaged, not read as fewer records";
}

} // namespace
} // namespace zorv::test
