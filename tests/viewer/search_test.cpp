// The keyword search without its window: the query rules, and the in-memory search over a
// real course table against the record walk through the data control and the markup box.
#include "viewer_fixture.h"

#include "common/numbers.h"
#include "common/resume.h"
#include "platform/data/data_control.h"
#include "platform/forms/markup_box.h"
#include "viewer/page_search.h"
#include "viewer/search_words.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace zorv;
using namespace zorv::test;

namespace {

struct QueryCase {
    const char* query;
    std::vector<const char*> words; // empty: the query is too short and nothing happens
};

TEST(SearchWords, QueryRulesInTheirOrder) {
    const QueryCase cases[] = {
        {"", {}},
        {"   ", {}},
        {"a", {}},
        {"a.", {}},    // one letter and a full stop: one character after the separators
        {" #a# ", {}}, // trimmed to "#a#", then one letter between blanks
        {"-.", {}},
        {"+ - * / , ; : . ? #", {}},
        {"ab", {"ab"}},
        {"a b", {"a", "b"}}, // a single letter is a word
        {"  Énergie  ", {"énergie"}},
        {"ÉLECTRON+Proton", {"électron", "proton"}},
        {"Ça va?", {"ça", "va"}},
        {"x  ,  y", {"x", "y"}},
        {"atome     noyau  électron", {"atome", "noyau", "électron"}},
        {"eau l'oxygène", {"eau", "l'oxygène"}}, // the apostrophe stays in its word
        {"\"H2O\" 12,5", {"\"h2o\"", "12", "5"}},
        {"ab\tcd", {"ab\tcd"}}, // only the space is a blank
        {"eau eau", {"eau", "eau"}},
    };
    for (const QueryCase& c : cases) {
        const auto words = queryWords(QString::fromUtf8(c.query));
        if (c.words.empty()) {
            EXPECT_EQ(words, std::nullopt) << c.query;
            continue;
        }
        QStringList expected;
        for (const char* w : c.words)
            expected << QString::fromUtf8(w);
        ASSERT_TRUE(words.has_value()) << c.query;
        EXPECT_EQ(*words, expected) << c.query;
    }
}

// The search as the record walk does it: every record from the second one positioned in
// turn, the bound markup box and flag box read, one find per word.
std::vector<int> recordWalk(DataControl& data, const QStringList& words, bool allWords) {
    MarkupBox code;
    int moteur = 0;
    const int id = data.bind([&] {
        step([&] { code.setText(QString::fromStdString(data.field("fpc"))); });
        step([&] { moteur = data.field("moteur") == "0" ? 0 : 1; });
    });
    std::vector<int> ranks;
    data.moveLast();
    int last = 0; // no record: nothing to position
    step([&] { last = data.absolutePosition(); });
    for (int rec = 1; rec <= last; ++rec) {
        data.setAbsolutePosition(rec);
        if (moteur != 1) continue;
        int hits = 0;
        for (const QString& w : words)
            if (code.find(w, 0) >= 0) ++hits;
        if ((allWords && hits == words.size()) || (!allWords && hits > 0)) ranks.push_back(rec);
    }
    data.unbind(id);
    return ranks;
}

class CourseSearch : public ::testing::Test {
protected:
    void open(const std::vector<CoursePage>& pages) {
        const QString path = dir.filePath(QStringLiteral("ZORV.mdb"));
        writeCourseDb(path, pages);
        data.setDatabaseName(path.toStdString());
        data.setRecordSource("Cours");
        ASSERT_TRUE(data.refresh());
        table = SearchTable::read(data);
    }
    // Page numbers of the pages found, in table order; the record walk must agree.
    std::vector<int> pages(const char* query, bool allWords) {
        const auto words = queryWords(QString::fromUtf8(query));
        if (!words) {
            ADD_FAILURE() << "too short: " << query;
            return {};
        }
        const std::vector<int> ranks = table.find(*words, allWords);
        EXPECT_EQ(ranks, recordWalk(data, *words, allWords)) << query;
        std::vector<int> found;
        for (int rank : ranks)
            found.push_back(table.record(rank).page);
        return found;
    }

    QTemporaryDir dir;
    DataControl data;
    SearchTable table;
};

CoursePage page(int number, std::string markup, bool moteur = true) {
    CoursePage p(std::to_string(number), std::to_string(number), std::move(markup));
    p.moteur = moteur;
    p.titre = "Page " + std::to_string(number);
    return p;
}

TEST_F(CourseSearch, FindsWhatTheRecordWalkFinds) {
    open({
        page(1, markupOf({"L'énergie de l'électron¶"})), // the first record: never examined
        page(2, markupOf({"##SI14", "L'ÉNERGIE cinétique¶"})),
        page(3, markupOf({"Un electron sans accent¶"})),
        page(4, markupOf({"##FONTComic Sans MS", "Texte¶"})),
        page(5, markupOf({"L'énergie et l'électron¶"}), false), // left out of the search
        page(6, markupOf({"De l'eau et de l'oxygène¶"})),
        page(7, markupOf({"Électron libre¶", "##SI10"})),
        page(8, ""),
    });
    struct Case {
        const char* query;
        bool allWords;
        std::vector<int> pages;
    } cases[] = {
        {"énergie", false, {2}}, // capitals with accents found
        {"ÉNERGIE", false, {2}},
        {"energie", false, {}}, // accents significant
        {"électron", false, {7}},
        {"electron", false, {3}},
        {"comic", false, {4}}, // found only in a tag line
        {"si14", false, {2}},
        {"énergie électron", false, {2, 7}}, // any word
        {"énergie électron", true, {}},      // every word
        {"eau l'oxygène", true, {6}},        // the apostrophe searched with its word
        {"eau  ;  l'oxygène", true, {6}},
        {"eau l'azote", true, {}},
        {"libre électron", true, {7}},
        {"e z", false, {2, 3, 4, 6, 7}}, // one letter is a word
        {"zzz", false, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pages(c.query, c.allWords), c.pages) << c.query << (c.allWords ? " (all)" : "");
}

TEST_F(CourseSearch, TablesOfOneRecordOrNone) {
    open({page(1, markupOf({"énergie¶"}))});
    EXPECT_EQ(pages("énergie", false), std::vector<int>{});
    open({});
    EXPECT_EQ(table.count(), 0);
    EXPECT_EQ(pages("énergie", false), std::vector<int>{});
}

TEST_F(CourseSearch, PageNumbersAsTheBoundBoxReadsThem) {
    CoursePage text("12a", "2", markupOf({"eau¶"}));
    CoursePage none("sans", "3", markupOf({"eau¶"}));
    CoursePage huge("99999999999", "4", markupOf({"eau¶"}));
    open({page(1, ""), text, none, huge});
    EXPECT_EQ(pages("eau", false), (std::vector<int>{12, 0, 0}));
}

std::string units(const QString& s) {
    std::string out;
    for (QChar c : s)
        out += QString::number(c.unicode(), 16).toStdString() + ' ';
    return out;
}

// Random markup and words over letters that fold in every way the search must follow:
// accented capitals, Greek sigmas, the long s, the Kelvin sign, the dotted capital I, the
// sharp s and letters outside the Basic Multilingual Plane (the query box and the table
// give well-formed text only).
TEST(SearchFold, AgreesWithTheMarkupBoxFind) {
    QStringList alphabet;
    for (char32_t c :
         U"aAeEéÉèÈêÊçÇœŒßẞſsSkKKiIİıσΣςÿŸ#¶'\r\n \U00010400\U00010428\U0001E900\U0001E922")
        alphabet << QString::fromUcs4(&c, 1);
    std::mt19937 random(15);
    auto text = [&](int most) {
        QString s;
        const int n = std::uniform_int_distribution<int>(1, most)(random);
        for (int i = 0; i < n; ++i)
            s += alphabet.at(
                std::uniform_int_distribution<qsizetype>(0, alphabet.size() - 1)(random));
        return s;
    };
    int found = 0;
    for (int round = 0; round < 20000; ++round) {
        MarkupBox box;
        box.setText(text(40));
        const QString word = text(3);
        const bool expected = box.find(word, 0) >= 0;
        found += expected;
        SearchTable table;
        table.add({true, {}, 0}, "");
        table.add({true, {}, 0}, box.text().toStdString());
        const bool got = table.find({word}, false) == std::vector<int>{1};
        ASSERT_EQ(got, expected) << units(box.text()) << " / " << units(word);
    }
    EXPECT_GT(found, 2000) << "the random cases must find something";
}

// The fold read straight from the table's UTF-8 equals the fold of the text the markup box
// holds, ill-formed bytes included (those go through the box's own decoding).
TEST(SearchFold, TableBytesFoldAsTheBoxReadsThem) {
    const std::string pieces[] = {"a",
                                  "Z",
                                  "é",
                                  "É",
                                  "ẞ",
                                  "Ⱥ",
                                  "\xF0\x90\x90\x80",
                                  "\xEF\xBB\xBF",
                                  "\xC3",
                                  "\x80",
                                  "\xC0\xAF",
                                  "\xED\xA0\x80",
                                  "\xF4\x90\x80\x80",
                                  "\xE2\x84",
                                  "\r\n",
                                  "LUMIÈRE et ÉNERGIE ",
                                  std::string(1, '\0')};
    std::mt19937 random(16);
    for (int round = 0; round < 20000; ++round) {
        std::string bytes;
        const int n = std::uniform_int_distribution<int>(0, 12)(random);
        for (int i = 0; i < n; ++i)
            bytes += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) -
                                                                              1)(random)];
        std::string folded = "x";
        appendFolded(folded, bytes);
        ASSERT_EQ(folded, "x" + foldForSearch(QString::fromStdString(bytes)))
            << units(QString::fromStdString(bytes));
    }
}

// Every character of the Basic Multilingual Plane against its capital, small and folded
// forms.
TEST(SearchFold, EveryCharacterOfThePlane) {
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (QChar::isSurrogate(c)) continue;
        const QString h(QChar(static_cast<char16_t>(c)));
        for (const QString& w : {h.toUpper(), h.toLower(), h.toCaseFolded()}) {
            MarkupBox box;
            box.setText(h);
            const bool expected = box.find(w, 0) >= 0;
            const bool got = foldForSearch(h).find(foldForSearch(w)) != std::string::npos;
            ASSERT_EQ(got, expected) << std::hex << unsigned(c);
        }
    }
}

} // namespace
