#pragma once
// The course table as the keyword search reads it: for every record, in table order, the
// search flag, the title, the page number and the markup folded for a caseless search. It is
// read once per opening of the search window; each search then runs in memory and touches no
// control, finding exactly what a find in each page's markup box finds (letter case ignored,
// accented capitals too; accents significant; tag lines searched like any text).
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zorv {

class DataControl;

// The text as the markup box's caseless find compares it: every character replaced by its
// simple case fold (a surrogate pair as one character), each UTF-16 unit then written as
// UTF-8 writes a character of that value, so that a byte search in two such texts matches
// only on whole units: it finds a word where the caseless find does, for the well-formed
// text that the query box and the table give.
std::string foldForSearch(QStringView text);
// The same for UTF-8 text (as the table gives it), read as the markup box reads its field;
// appended to `out`.
void appendFolded(std::string& out, std::string_view utf8);

class SearchTable {
public:
    struct Record {
        bool moteur = false;   // the page takes part in the search
        QString titre;         // its title, as listed
        std::int32_t page = 0; // its page number, 0 when the field holds none
    };

    // Every record of the control, whose table is open; a field that cannot be read leaves
    // the record's default (not flagged, empty title, page 0, empty markup).
    static SearchTable read(const DataControl& data);
    // The next record, with its markup in UTF-8.
    void add(Record record, std::string_view markup);

    int count() const { return static_cast<int>(records_.size()); }
    const Record& record(int rank) const { return records_[static_cast<std::size_t>(rank)]; }
    std::string_view folded(int rank) const;

    // Ranks of the flagged pages holding any of the words (every word with `allWords`), in
    // table order, from rank 1: the first record of the table is never examined. `reached`
    // is told each rank before it is examined.
    std::vector<int> find(const QStringList& words, bool allWords,
                          const std::function<void(int)>& reached = {}) const;

private:
    std::vector<Record> records_;
    std::string folded_;            // the markup of every record, one after the other
    std::vector<std::size_t> ends_; // where each record's markup ends in it
};

} // namespace zorv
