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

} // namespace
