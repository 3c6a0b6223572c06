// Random markup, seeded and bounded: tag names of every family with arguments of any shape,
// text runs with pilcrows, stray line ends. The renderer must finish every page without a
// crash (the sanitizer build runs this too) and report the end of the page sanely.
#include "application.h"
#include "renderer/render_state.h"
#include "trace_run.h"

#include <QApplication>
#include <QStringList>

#include <gtest/gtest.h>

#include <random>

namespace {

const char* const kNames[] = {
    "SI",           "BOL1",    "BOL0",    "ITA1",      "ITA0",      "UND1",
    "UND0",         "ALGA",    "ALCE",    "ALDR",      "PLOUF",     "C",
    "TCH",          "TCB",     "TCG",     "TCI",       "TCD",       "TAB",
    "FEINC",        "FONT",    "RELIEF",  "SQD",       "DGFOND",    "SQF",
    "VA1",          "VA2",     "VE1",     "VE2",       "IND",       "EXP",
    "POLY",         "CHAPEAU", "POINT",   "FLECHE",    "DECABAS",   "DECABA2",
    "DECABADEF",    "DECAHAU", "DECAHA2", "DECAHADEF", "DECAB2DEF", "DECAH2DEF",
    "DECLIG",       "FINTAB",  "FINTAC",  "FINITAB",   "FTABRET",   "IJA",
    "IMA",          "IXA",     "OBJ",     "IHDEF",     "POX",       "PIX",
    "PIY",          "LARGEUR", "RECT",    "FRAC",      "INTER",     "NUMERATEUR",
    "DENOMINATEUR", "FINFRAC", "STAY",    "K001",      "K002",      "K003",
    "K004",         "K101",    "K102",    "K103",      "K104",      "LIER1",
    "LIERT",        "LIERI",   "LIERX",   "LIERF",     "ADMEN",     "TITBAR",
    "VIDEO",        "EXOOP",   "EXOCK",   "EXOTX",     "EXOLI",     "EXOVI",
    "bol1",         "XYZ",     "",
};

// Characters arguments and runs are made of: digits and signs for the numeric fields, the
// separators the tags look for, letters, and the characters the markup treats specially.
const QString kAlphabet = QStringLiteral("0123456789000999-+. ##aZqW\u00b6\u00e9\t\\/");

class Generator {
public:
    explicit Generator(unsigned seed) : rng_(seed) {}

    int upTo(int n) { return std::uniform_int_distribution<int>(0, n)(rng_); }

    QString chars(int maxLength) {
        QString s;
        for (int i = upTo(maxLength); i > 0; --i)
            s += kAlphabet.at(upTo(kAlphabet.size() - 1));
        return s;
    }

    QString line() {
        switch (upTo(9)) {
        case 0:
            return chars(40); // a text run of anything
        case 1:
            return chars(20) + QChar(0xB6);
        case 2:
            return QString(); // an empty line
        default: {
            const int n = static_cast<int>(std::size(kNames));
            return QStringLiteral("##") + QLatin1String(kNames[upTo(n - 1)]) + chars(12);
        }
        }
    }

    QByteArray page(int maxLines) {
        QString markup;
        for (int i = upTo(maxLines); i > 0; --i) {
            markup += line();
            switch (upTo(30)) {
            case 0:
                markup += QLatin1Char('\n');
                break;
            case 1:
                markup += QLatin1Char('\r');
                break;
            default:
                markup += QStringLiteral("\r\n");
            }
        }
        if (upTo(3) == 0) markup += chars(10); // text after the last line end
        return markup.toUtf8();
    }

private:
    std::mt19937 rng_;
};

TEST(RandomMarkup, RecordingSurfaceFinishesEveryPage) {
    zorv::test::ensureApplication();
    for (unsigned seed = 1; seed <= 4; ++seed) {
        Generator gen(seed);
        zorv::TraceOptions options;
        for (int page = 0; page < 100; ++page) {
            const QByteArray markup = gen.page(120);
            options.printing = gen.upTo(4) == 0;
            const QString trace = zorv::traceMarkup(markup, options);
            const QStringList lines = trace.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            ASSERT_FALSE(lines.isEmpty());
            ASSERT_TRUE(lines.last().startsWith(QLatin1String("end surface=")))
                << "seed " << seed << " page " << page;
            if (options.printing) {
                EXPECT_EQ(zorv::renderState().FinPage, 0);
            }
            // The state carries over from page to page, as between a course's pages.
            options.freshState = false;
        }
    }
}

TEST(RandomMarkup, PictureBoxFinishesEveryPage) {
    zorv::test::ensureApplication();
    Generator gen(2024);
    zorv::TraceOptions options;
    for (int page = 0; page < 12; ++page) {
        const QByteArray markup = gen.page(60);
        const QImage drawn = zorv::drawMarkup(markup, options);
        EXPECT_LE(drawn.height(), 32767);
        options.freshState = false;
    }
}

} // namespace
