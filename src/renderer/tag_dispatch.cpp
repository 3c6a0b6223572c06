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
    {"SI"_L1, Match::Prefix, tags::SI},                     // 1
    {"BOL1"_L1, Match::Prefix, tags::BOL1},                 // 2
    {"BOL0"_L1, Match::Prefix, tags::BOL0},                 // 3
    {"ITA1"_L1, Match::Prefix, tags::ITA1},                 // 4
    {"ITA0"_L1, Match::Prefix, tags::ITA0},                 // 5
    {"UND1"_L1, Match::Prefix, tags::UND1},                 // 6
    {"UND0"_L1, Match::Prefix, tags::UND0},                 // 7
    {"ALGA"_L1, Match::Prefix, tags::ALGA},                 // 8
    {"ALCE"_L1, Match::Prefix, tags::ALCE},                 // 9
    {"ALDR"_L1, Match::Prefix, tags::ALDR},                 // 10
    {"PLOUF"_L1, Match::Whole, tags::PLOUF},                // 11
    {"C"_L1, Match::Prefix, tags::C},                       // 12
    {"TCH"_L1, Match::Prefix, tags::TCH},                   // 13
    {"TCB"_L1, Match::Prefix, tags::TCB},                   // 14
    {"TCG"_L1, Match::Prefix, tags::TCG},                   // 15
    {"TCI"_L1, Match::Prefix, tags::TCI},                   // 16
    {"TCD"_L1, Match::Prefix, tags::TCD},                   // 17
    {"TAB"_L1, Match::Prefix, tags::TAB},                   // 18
    {"FEINC"_L1, Match::Prefix, tags::FEINC},               // 19
    {"FONT"_L1, Match::Prefix, tags::FONT},                 // 20
    {"RELIEF"_L1, Match::Prefix, tags::RELIEF},             // 21
    {"SQD"_L1, Match::Prefix, tags::SQD},                   // 22
    {"DGFOND"_L1, Match::Prefix, tags::DGFOND},             // 23
    {"SQF"_L1, Match::Prefix, tags::SQF},                   // 24
    {"VA1"_L1, Match::Prefix, tags::VA1},                   // 25
    {"VA2"_L1, Match::Prefix, tags::VA2},                   // 26
    {"VE1"_L1, Match::Prefix, tags::VE1},                   // 27
    {"VE2"_L1, Match::Prefix, tags::VE2},                   // 28
    {"IND"_L1, Match::Prefix, tags::IND},                   // 29
    {"EXP"_L1, Match::Prefix, tags::EXP},                   // 30
    {"POLY"_L1, Match::Prefix, tags::POLY},                 // 31
    {"CHAPEAU"_L1, Match::Whole, tags::CHAPEAU},            // 32
    {"POINT"_L1, Match::Whole, tags::POINT},                // 33
    {"FLECHE"_L1, Match::Whole, tags::FLECHE},              // 34
    {"DECABAS"_L1, Match::Prefix, tags::DECABAS},           // 35
    {"DECABA2"_L1, Match::Prefix, tags::DECABA2},           // 36
    {"DECABADEF"_L1, Match::Prefix, tags::DECABADEF},       // 37
    {"DECAHAU"_L1, Match::Prefix, tags::DECAHAU},           // 38
    {"DECAHA2"_L1, Match::Prefix, tags::DECAHA2},           // 39
    {"DECAHADEF"_L1, Match::Prefix, tags::DECAHADEF},       // 40
    {"DECAB2DEF"_L1, Match::Prefix, tags::DECAB2DEF},       // 41
    {"DECAH2DEF"_L1, Match::Prefix, tags::DECAH2DEF},       // 42
    {"DECLIG"_L1, Match::Prefix, tags::DECLIG},             // 43
    {"FINTAB"_L1, Match::Prefix, tags::FINTAB},             // 44
    {"FINTAC"_L1, Match::Prefix, tags::FINTAC},             // 45
    {"FINITAB"_L1, Match::Prefix, tags::FINITAB},           // 46
    {"FTABRET"_L1, Match::Prefix, tags::FTABRET},           // 47
    {"IJA"_L1, Match::Prefix, tags::IJA},                   // 48
    {"IMA"_L1, Match::Prefix, tags::IMA},                   // 49
    {"IXA"_L1, Match::Prefix, tags::IXA},                   // 50
    {"OBJ"_L1, Match::Prefix, tags::OBJ},                   // 51
    {"IHDEF"_L1, Match::Prefix, tags::IHDEF},               // 52
    {"POX"_L1, Match::Prefix, tags::POX},                   // 53
    {"PIX"_L1, Match::Prefix, tags::PIX},                   // 54
    {"PIY"_L1, Match::Prefix, tags::PIY},                   // 55
    {"LARGEUR"_L1, Match::Prefix, tags::LARGEUR},           // 56
    {"RECT"_L1, Match::Prefix, tags::RECT},                 // 57
    {"FRAC"_L1, Match::Prefix, tags::FRAC},                 // 58
    {"INTER"_L1, Match::Prefix, tags::INTER},               // 59
    {"NUMERATEUR"_L1, Match::Prefix, tags::NUMERATEUR},     // 60
    {"DENOMINATEUR"_L1, Match::Prefix, tags::DENOMINATEUR}, // 61
    {"FINFRAC"_L1, Match::Prefix, tags::FINFRAC},           // 62
    {{}, Match::Always, tags::returnToStay},                // the pending STAY position
    {"STAY"_L1, Match::Whole, tags::STAY},                  // 63
    {"K001"_L1, Match::Whole, tags::K001},                  // 64
    {"K002"_L1, Match::Whole, tags::K002},
    {"K003"_L1, Match::Whole, tags::K003},
    {"K004"_L1, Match::Whole, tags::K004},
    {"K101"_L1, Match::Whole, tags::K101}, // 65
    {"K102"_L1, Match::Whole, tags::K102},
    {"K103"_L1, Match::Whole, tags::K103},
    {"K104"_L1, Match::Whole, tags::K104},
    {"LIER1"_L1, Match::Prefix, tags::LIER1},   // 66
    {"LIERT"_L1, Match::Prefix, tags::LIERT},   // 67
    {"LIERI"_L1, Match::Prefix, tags::LIERI},   // 68
    {"LIERX"_L1, Match::Prefix, tags::LIERX},   // 69
    {"LIERF"_L1, Match::Prefix, tags::LIERF},   // 70
    {"ADMEN"_L1, Match::Prefix, tags::ADMEN},   // 71
    {"TITBAR"_L1, Match::Prefix, tags::TITBAR}, // 72
    {"VIDEO"_L1, Match::Prefix, tags::VIDEO},   // 73
    {"EXOOP"_L1, Match::Prefix, tags::EXOOP},   // 74
    {"EXOCK"_L1, Match::Prefix, tags::EXOCK},   // 75
    {"EXOTX"_L1, Match::Prefix, tags::EXOTX},   // 76
    {"EXOLI"_L1, Match::Prefix, tags::EXOLI},   // 77
    {"EXOVI"_L1, Match::Prefix, tags::EXOVI},   // 78
};

bool matches(const Row& row, const QString& text) {
    switch (row.match) {
    case Match::Prefix:
        return text.startsWith(row.name, Qt::CaseSensitive);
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
