#pragma once
// Reading the test database tcqz.mdb: the test's title and question count from DESCRIPTION
// and the row of a question in Contenu. Rows are found by walking the recordset rank by rank,
// never by query; a missing file or table leaves the control without rows, and the scans then
// find nothing.
#include <QString>

#include <cstdint>
#include <string>

namespace zorv {

class DataControl;

// The path of tcqz.mdb in the program folder.
std::string testDatabasePath(const QString& programFolder);

// Walks DESCRIPTION: every row whose Chapitre is numTest sets the title and the count, so the
// last such row wins. A field that cannot be read leaves its value as it was.
void readDescription(DataControl& data1, std::int16_t numTest, QString& title, std::int16_t& count);

// The reference of a question in Contenu: test x 100 + question, in 32 bits (test 328 has
// questions too).
constexpr std::int32_t questionReference(std::int16_t test, std::int16_t question) {
    return std::int32_t{test} * 100 + question;
}

// Makes the first Contenu row with that REFERENCE current; false when no row has it (the
// recordset is then wherever the walk ended).
bool findQuestion(DataControl& data2, std::int32_t reference);

} // namespace zorv
