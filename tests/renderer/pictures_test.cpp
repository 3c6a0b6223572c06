// A few pages drawn on the real picture box and compared as pictures with the references in
// pictures/, within a small tolerance for anti-aliasing. On a mismatch the drawing is written
// beside the reference as NAME.actual.png.
#include "application.h"
#include "picture_compare.h"
#include "qt_print.h"
#include "trace_run.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString kPictures = QStringLiteral(ZORV_SOURCE_DIR "/tests/renderer/pictures");

class Page : public testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { zorv::test::ensureApplication(); }
};

TEST_P(Page, LooksLikeItsReference) {
    const QString base = kPictures + QLatin1Char('/') + QLatin1String(GetParam());
    QFile markup(base + ".markup");
    ASSERT_TRUE(markup.open(QIODevice::ReadOnly));
    const QImage drawn = zorv::drawMarkup(markup.readAll());
    ASSERT_FALSE(drawn.isNull());
    EXPECT_TRUE(zorv::test::looksLike(drawn, QImage(base + ".png"), 0.002, base + ".actual.png"))
        << GetParam();
}

// Text styles and alignment; the Greek of the Symbol face; every face side by side.
INSTANTIATE_TEST_SUITE_P(Pictures, Page, testing::Values("styles", "greek", "faces"),
                         [](const auto& info) { return std::string(info.param); });

// The comparison itself must see a wrong face: Latin letters where Greek belongs.
TEST(PageComparison, TellsGreekFromLatin) {
    zorv::test::ensureApplication();
    const QByteArray greek = "##SI14\r\n##FONT01\r\nabgdelmpqrsw WDFGLPQSY\xc2\xb6\r\n";
    const QByteArray latin = "##SI14\r\nabgdelmpqrsw WDFGLPQSY\xc2\xb6\r\n";
    EXPECT_GT(zorv::test::comparePictures(zorv::drawMarkup(greek), zorv::drawMarkup(latin)).share,
              0.002);
}

// The page painter's paper is the printer's at its resolution: a table's rules are 3 dots
// wide at 600 dots per inch, the text column 600 screen pixels wide.
TEST(PaperPicture, DrawsAtThePrintersResolution) {
    zorv::test::ensureApplication();
    const QImage paper =
        zorv::printMarkup("##PIY010\r\n##TAB00040001\r\nHHHH\xc2\xb6\r\n##FINTAB\r\n");
    ASSERT_FALSE(paper.isNull());
    EXPECT_EQ(paper.width(), 600 * zorv::kPaperDotsPerInch / 96);
    // Down the middle of the row's width: the top rule, the text, the bottom rule.
    const int x = 200 * zorv::kPaperDotsPerInch / 96;
    std::vector<int> rules;
    int run = 0;
    for (int y = 0; y <= paper.height(); ++y) {
        const bool ink = y < paper.height() && qGray(paper.pixel(x, y)) < 200;
        if (ink) {
            ++run;
        } else if (run) {
            rules.push_back(run);
            run = 0;
        }
    }
    ASSERT_GE(rules.size(), 2u);
    EXPECT_EQ(rules.front(), 3);
    EXPECT_EQ(rules.back(), 3);
}

TEST(ToolOptions, ReadAsBothToolsReadThem) {
    zorv::TraceOptions options;
    QStringList files;
    EXPECT_TRUE(zorv::readTraceOptions({QStringLiteral("--print"), QStringLiteral("--program"),
                                        QStringLiteral("/tmp/programme"), QStringLiteral("a"),
                                        QStringLiteral("--drive"), QStringLiteral("f=/media/cd"),
                                        QStringLiteral("b.png")},
                                       options, files));
    EXPECT_TRUE(options.printing);
    EXPECT_EQ(options.programFolder, QStringLiteral("/tmp/programme/"));
    EXPECT_EQ(options.drives.root('F'), QStringLiteral("/media/cd"));
    EXPECT_EQ(files, (QStringList{QStringLiteral("a"), QStringLiteral("b.png")}));
    for (const QStringList& bad :
         {QStringList{QStringLiteral("--program")},
          QStringList{QStringLiteral("--drive"), QStringLiteral("F:/cd")},
          QStringList{QStringLiteral("--drive"), QStringLiteral("é=/cd")}}) {
        zorv::TraceOptions o;
        QStringList f;
        EXPECT_FALSE(zorv::readTraceOptions(bad, o, f)) << bad.join(u' ').toStdString();
    }
}

} // namespace
