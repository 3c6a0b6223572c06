// TraiterBalise: every row of the tag table is tested, in order, on every tag line. The tests
// are independent: one line may match several rows (every line beginning with "C" is also a
// colour tag), and each matching handler sees what the earlier ones did.
#include "renderer/render.h"

#include "common/resume.h"
#include "renderer/tags.h"

#include <QLatin1StringView>

namespace zorv {

namespace {

enum class Match {
    Prefix, // the tag text begins with the name
    Whole,  // the tag text is exactly the name
    Always, // a step of the sequence, not a tag test
};

struct Row {
    QLatin1StringView name;
    Match match;
    void (*handler)(const TagLine&);
};

using namespace Qt::StringLiterals;

const Row kTable[] = {
    {"SI"_L1, Match::Prefix, tags::SI},
    {"BOL1"_L1, Match::Prefix, tags::BOL1},
    {"BOL0"_L1, Match::Prefix, tags::BOL0},
    {"ITA1"_L1, Match::Prefix, tags::ITA1},
    {"ITA0"_L1, Match::Prefix, tags::ITA0},
    {"UND1"_L1, Match::Prefix, tags::UND1},
    {"UND0"_L1, Match::Prefix, tags::UND0},
    {"ALGA"_L1, Match::Prefix, tags::ALGA},
    {"ALCE"_L1, Match::Prefix, tags::ALCE},
    {"ALDR"_L1, Match::Prefix, tags::ALDR},
    {"PLOUF"_L1, Match::Whole, tags::PLOUF},
    {"C"_L1, Match::Prefix, tags::C},
    {"TCH"_L1, Match::Prefix, tags::TCH},
    {"TCB"_L1, Match::Prefix, tags::TCB},
    {"TCG"_L1, Match::Prefix, tags::TCG},
    {"TCI"_L1, Match::Prefix, tags::TCI},
    {"TCD"_L1, Match::Prefix, tags::TCD},
    {"TAB"_L1, Match::Prefix, tags::TAB},
    {"FEINC"_L1, Match::Prefix, tags::FEINC},
    {"FONT"_L1, Match::Prefix, tags::FONT},
    {"RELIEF"_L1, Match::Prefix, tags::RELIEF},
    {"SQD"_L1, Match::Prefix, tags::SQD},
    {"DGFOND"_L1, Match::Prefix, tags::DGFOND},
    {"SQF"_L1, Match::Prefix, tags::SQF},
    {"VA1"_L1, Match::Prefix, tags::VA1},
    {"VA2"_L1, Match::Prefix, tags::VA2},
    {"VE1"_L1, Match::Prefix, tags::VE1},
    {"VE2"_L1, Match::Prefix, tags::VE2},
    {"IND"_L1, Match::Prefix, tags::IND},
    {"EXP"_L1, Match::Prefix, tags::EXP},
    {"POLY"_L1, Match::Prefix, tags::POLY},
    {"CHAPEAU"_L1, Match::Whole, tags::CHAPEAU},
    {"POINT"_L1, Match::Whole, tags::POINT},
    {"FLECHE"_L1, Match::Whole, tags::FLECHE},
    {"DECABAS"_L1, Match::Prefix, tags::DECABAS},
    {"DECABA2"_L1, Match::Prefix, tags::DECABA2},
    {"DECABADEF"_L1, Match::Prefix, tags::DECABADEF},
    {"DECAHAU"_L1, Match::Prefix, tags::DECAHAU},
    {"DECAHA2"_L1, Match::Prefix, tags::DECAHA2},
    {"DECAHADEF"_L1, Match::Prefix, tags::DECAHADEF},
    {"DECAB2DEF"_L1, Match::Prefix, tags::DECAB2DEF},
    {"DECAH2DEF"_L1, Match::Prefix, tags::DECAH2DEF},
    {"DECLIG"_L1, Match::Prefix, tags::DECLIG},
    {"FINTAB"_L1, Match::Prefix, tags::FINTAB},
    {"FINTAC"_L1, Match::Prefix, tags::FINTAC},
    {"FINITAB"_L1, Match::Prefix, tags::FINITAB},
    {"FTABRET"_L1, Match::Prefix, tags::FTABRET},
    {"IJA"_L1, Match::Prefix, tags::IJA},
    {"IMA"_L1, Match::Prefix, tags::IMA},
    {"IXA"_L1, Match::Prefix, tags::IXA},
    {"OBJ"_L1, Match::Prefix, tags::OBJ},
    {"IHDEF"_L1, Match::Prefix, tags::IHDEF},
    {"POX"_L1, Match::Prefix, tags::POX},
    {"PIX"_L1, Match::Prefix, tags::PIX},
    {"PIY"_L1, Match::Prefix, tags::PIY},
    {"LARGEUR"_L1, Match::Prefix, tags::LARGEUR},
    {"RECT"_L1, Match::Prefix, tags::RECT},
    {"FRAC"_L1, Match::Prefix, tags::FRAC},
    {"INTER"_L1, Match::Prefix, tags::INTER},
    {"NUMERATEUR"_L1, Match::Prefix, tags::NUMERATEUR},
    {"DENOMINATEUR"_L1, Match::Prefix, tags::DENOMINATEUR},
    {"FINFRAC"_L1, Match::Prefix, tags::FINFRAC},
    {{}, Match::Always, tags::returnToStay}, // the pending STAY position
    {"STAY"_L1, Match::Whole, tags::STAY},
    {"K001"_L1, Match::Whole, tags::K001},
    {"K002"_L1, Match::Whole, tags::K002},
    {"K003"_L1, Match::Whole, tags::K003},
    {"K004"_L1, Match::Whole, tags::K004},
    {"K101"_L1, Match::Whole, tags::K101},
    {"K102"_L1, Match::Whole, tags::K102},
    {"K103"_L1, Match::Whole, tags::K103},
    {"K104"_L1, Match::Whole, tags::K104},
    {"LIER1"_L1, Match::Prefix, tags::LIER1},
    {"LIERT"_L1, Match::Prefix, tags::LIERT},
    {"LIERI"_L1, Match::Prefix, tags::LIERI},
    {"LIERX"_L1, Match::Prefix, tags::LIERX},
    {"LIERF"_L1, Match::Prefix, tags::LIERF},
    {"ADMEN"_L1, Match::Prefix, tags::ADMEN},
    {"TITBAR"_L1, Match::Prefix, tags::TITBAR},
    {"VIDEO"_L1, Match::Prefix, tags::VIDEO},
    {"EXOOP"_L1, Match::Prefix, tags::EXOOP},
    {"EXOCK"_L1, Match::Prefix, tags::EXOCK},
    {"EXOTX"_L1, Match::Prefix, tags::EXOTX},
    {"EXOLI"_L1, Match::Prefix, tags::EXOLI},
    {"EXOVI"_L1, Match::Prefix, tags::EXOVI},
};

bool matches(const Row& row, const QString& text) {
    switch (row.match) {
    case Match::Prefix:
        // Most rows differ from the line at their first letter: that is looked at first.
        return !text.isEmpty() && text.front() == QLatin1Char(row.name.front()) &&
               text.startsWith(row.name, Qt::CaseSensitive);
    case Match::Whole:
        return text == row.name;
    case Match::Always:
        return true;
    }
    return false;
}

} // namespace

void TraiterBalise(QString line) {
    const TagLine tag{line.mid(2)};
    for (const Row& row : kTable) {
        // A handler that lets a failing step through ends there; the next row still runs.
        if (matches(row, tag.text)) step([&] { row.handler(tag); });
    }
}

} // namespace zorv
