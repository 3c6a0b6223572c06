// The course builder on the sample course: every page and question arrives byte for byte,
// and the sample holds together (every link, test, print range and picture it names
// exists). Then what the builder refuses in its sources.
#include "data/db_fixture.h"
#include "platform/data/data_control.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

namespace zorv::test {
namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(ZORV_SOURCE_DIR) / "sample";

std::string text(const fs::path& p) {
    const auto b = readBytes(p);
    return {b.begin(), b.end()};
}

std::string build(const fs::path& sources, const fs::path& out, int* status) {
    return runCommand("'" MKMDB "' '" + sources.string() + "' '" + out.string() + "' 2>&1", status);
}

// Every record of a table, field name to text.
std::vector<std::map<std::string, std::string>> records(const fs::path& db,
                                                        const std::string& table) {
    DataControl dc;
    dc.setDatabaseName(db.string());
    dc.setRecordSource(table);
    EXPECT_TRUE(dc.refresh()) << dc.errorText();
    std::vector<std::map<std::string, std::string>> all;
    for (int i = 0; i < dc.recordCount(); ++i) {
        dc.setAbsolutePosition(i);
        auto& r = all.emplace_back();
        for (const auto& name : dc.fieldNames())
            r[name] = dc.field(name);
    }
    return all;
}

std::string pageFile(const std::string& number) {
    return std::string(3 - std::min<std::size_t>(3, number.size()), '0') + number + ".markup";
}

class SampleCourse : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        out = new fs::path(scratchDir("sample-course"));
        int status = -1;
        const std::string log = build(kSample, *out, &status);
        ASSERT_EQ(status, 0) << log;
    }
    static void TearDownTestSuite() { delete out; }
    static fs::path* out;
};
fs::path* SampleCourse::out = nullptr;

TEST_F(SampleCourse, CourseRecordsCarryTheirMarkupByteForByte) {
    const auto course = records(*out / "ZORV.mdb", "Cours");
    ASSERT_FALSE(course.empty());
    DataControl dc;
    dc.setDatabaseName((*out / "ZORV.mdb").string());
    dc.setRecordSource("Cours");
    ASSERT_TRUE(dc.refresh());
    EXPECT_EQ(dc.fieldNames(),
              (std::vector<std::string>{"titre", "Numeropage", "Index", "precedent", "suite",
                                        "imprimable", "moteur", "debutimp", "finimp", "fpc",
                                        "sommaire"}));
    std::set<std::string> pages;
    std::size_t longest = 0;
    for (const auto& r : course) {
        SCOPED_TRACE("page " + r.at("Numeropage"));
        const std::string markup = text(kSample / "pages" / pageFile(r.at("Numeropage")));
        EXPECT_EQ(r.at("fpc"), markup);
        EXPECT_NE(markup.find("\r\n"), std::string::npos);
        pages.insert(r.at("Numeropage"));
        longest = std::max(longest, markup.size());
    }
    for (const char* fixed : {"1", "28", "30", "161"})
        EXPECT_TRUE(pages.count(fixed)) << fixed;
    EXPECT_GT(longest, 20000u) << "one page longer than 20 KB";
}

TEST_F(SampleCourse, EverythingTheSampleNamesExists) {
    const auto course = records(*out / "ZORV.mdb", "Cours");
    const auto tests = records(*out / "tcqz.mdb", "DESCRIPTION");
    const auto questions = records(*out / "tcqz.mdb", "Contenu");
    std::set<long> pages, indexes, testNumbers;
    for (const auto& r : course) {
        pages.insert(std::stol(r.at("Numeropage")));
        EXPECT_TRUE(indexes.insert(std::stol(r.at("Index"))).second) << "Index " << r.at("Index");
    }
    for (const auto& t : tests)
        testNumbers.insert(std::stol(t.at("Chapitre")));

    const std::regex pageCode("PAG(\\d{3})"), testCode("EXO(\\d{3})"),
        questionLink("##EXO(?:LI|VI)[^\r]*#(\\d+)\r"), picture("##(?:IXA|IMA)([^\r]+)\r"),
        scaledPicture("##IHDEF([^\r]+)\\d{6}\r");
    // Pictures come with the program (files/) or from the disc's picture folder.
    auto pictureExists = [](const std::string& name) {
        return fs::exists(kSample / "files" / name) ||
               fs::exists(kSample / "disc" / "ZORVDATA" / name);
    };
    auto check = [&](const std::string& where, const std::string& markup) {
        for (std::sregex_iterator m(markup.begin(), markup.end(), pageCode), end; m != end; ++m)
            EXPECT_TRUE(pages.count(std::stol((*m)[1]))) << where << ": " << m->str();
        for (std::sregex_iterator m(markup.begin(), markup.end(), testCode), end; m != end; ++m)
            EXPECT_TRUE(testNumbers.count(std::stol((*m)[1]))) << where << ": " << m->str();
        for (std::sregex_iterator m(markup.begin(), markup.end(), questionLink), end; m != end; ++m)
            EXPECT_TRUE(pages.count(std::stol((*m)[1]))) << where << ": " << m->str();
        for (const auto* re : {&picture, &scaledPicture})
            for (std::sregex_iterator m(markup.begin(), markup.end(), *re), end; m != end; ++m)
                EXPECT_TRUE(pictureExists((*m)[1].str())) << where << ": " << m->str();
    };
    for (const auto& r : course) {
        const std::string where = "page " + r.at("Numeropage");
        check(where, r.at("fpc"));
        for (long p = std::stol(r.at("debutimp")); p <= std::stol(r.at("finimp")); ++p)
            EXPECT_TRUE(pages.count(p)) << where << ": printed page " << p;
        EXPECT_TRUE(pages.count(std::stol(r.at("sommaire")))) << where << ": contents page";
    }
    std::map<long, int> perTest;
    for (const auto& q : questions) {
        const std::string where = "question " + q.at("REFERENCE");
        check(where, q.at("Question") + q.at("SiFaux"));
        const long ref = std::stol(q.at("REFERENCE"));
        ++perTest[ref / 100];
        EXPECT_TRUE(testNumbers.count(ref / 100)) << where;
        if (q.at("type") == "1" || q.at("type") == "2") {
            EXPECT_TRUE(std::regex_match(q.at("solution"), std::regex("[01]{5}"))) << where;
        }
    }
    for (const auto& t : tests)
        EXPECT_EQ(std::to_string(perTest[std::stol(t.at("Chapitre"))]), t.at("Nbquest"))
            << "test " << t.at("Chapitre");
}

TEST(ProgramFolder, HoldsTheDatabasesAndTheCoursesFiles) {
    const fs::path program(ZORV_PROGRAM_DIR);
    for (const char* name : {"ZORV.mdb", "tcqz.mdb", "couv1.jpg"})
        EXPECT_TRUE(fs::exists(program / name)) << name << " (the sample_course target builds it)";
    for (const auto& f : fs::directory_iterator(kSample / "files"))
        EXPECT_TRUE(fs::exists(program / f.path().filename())) << f.path().filename();
}

TEST(CourseBuilder, RefusesSourcesItWouldMisread) {
    const fs::path dir = scratchDir("course-builder");
    auto sources = [&](const std::string& name, const std::string& pagesTsv,
                       const std::string& markup) {
        const fs::path s = dir / name;
        fs::create_directories(s / "pages");
        fs::create_directories(s / "questions");
        auto put = [](const fs::path& p, const std::string& t) {
            writeBytes(p, {t.begin(), t.end()});
        };
        put(s / "pages.tsv", pagesTsv);
        put(s / "tests.tsv", "Chapitre\tTitre\tNbquest\n");
        put(s / "questions.tsv", "REFERENCE\ttype\tsolution\n");
        if (!markup.empty()) put(s / "pages" / "001.markup", markup);
        return s;
    };
    const std::string header = "titre\tNumeropage\tIndex\tprecedent\tsuite\timprimable\tmoteur\tdeb"
                               "utimp\tfinimp\tsommaire\n";
    const std::string row = "Accueil\t1\t1\t0\t0\t0\t0\t1\t1\t1\n";
    struct Case {
        const char* what;
        fs::path sources;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"a lone LF", sources("lf", header + row, "##SI14\r\nBonjour¶\nfin\r\n"),
         "001.markup:2: a line ends without CR LF"},
        {"text after the last CR LF", sources("tail", header + row, "Bonjour¶\r\nfin"),
         "text after the last CR LF would never be drawn"},
        {"a missing markup file", sources("missing", header + row, ""),
         "001.markup: cannot be read"},
        {"an unknown column", sources("column", "titres" + header.substr(5) + row, "a¶\r\n"),
         "pages.tsv:1: no field named titres"},
        {"a Boolean that is not 1 or 0",
         sources("bool", header + "Accueil\t1\t1\toui\t0\t0\t0\t1\t1\t1\n", "a¶\r\n"),
         "pages.tsv:2: precedent must be 1 or 0"},
        {"a cell too many",
         sources("cells", header + "Accueil\t1\t1\t0\t0\t0\t0\t1\t1\t1\t9\n", "a¶\r\n"),
         "pages.tsv:2: 11 cells under 10 column names"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int status = -1;
        const std::string log = build(c.sources, dir / "out", &status);
        EXPECT_NE(status, 0);
        EXPECT_NE(log.find(c.message), std::string::npos) << log;
    }
}

} // namespace
} // namespace zorv::test
