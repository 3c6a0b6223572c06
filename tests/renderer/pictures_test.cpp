// A few pages drawn on the real picture box and compared as pictures with the references in
// pictures/, within a small tolerance for anti-aliasing. On a mismatch the drawing is written
// beside the reference as NAME.actual.png.
#include "qt_print.h"
#include "trace_run.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString kPictures = QStringLiteral(ZORV_SOURCE_DIR "/tests/renderer/pictures");

struct Difference {
    double share = 1; // of pixels differing visibly
    int worst = 255;  // largest channel difference
};

Difference compare(const QImage& a, const QImage& b) {
    Difference d;
    if (a.size() != b.size()) return d;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    d.worst = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const int diff = std::max({std::abs(qRed(p[col]) - qRed(q[col])),
                                       std::abs(qGreen(p[col]) - qGreen(q[col])),
                                       std::abs(qBlue(p[col]) - qBlue(q[col]))});
            d.worst = std::max(d.worst, diff);
            if (diff > 64) ++differing;
        }
    }
    d.share = static_cast<double>(differing) / (static_cast<double>(x.width()) * x.height());
    return d;
}

class Page : public testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char arg0[] = "pictures_test";
        static char* argv[] = {arg0, nullptr};
        if (!qApp) new QApplication(argc, argv);
    }
};

TEST_P(Page, LooksLikeItsReference) {
    const QString base = kPictures + QLatin1Char('/') + QLatin1String(GetParam());
    QFile markup(base + ".markup");
    ASSERT_TRUE(markup.open(QIODevice::ReadOnly));
    const QImage drawn = zorv::drawMarkup(markup.readAll());
    ASSERT_FALSE(drawn.isNull());
    const QImage reference(base + ".png");
    const Difference d = compare(drawn, reference);
    const QString actualPath = base + ".actual.png";
    if (d.share <= 0.002) {
        QFile::remove(actualPath);
        return;
    }
    drawn.save(actualPath);
    ADD_FAILURE() << GetParam() << ": " << d.share * 100 << "% of the pixels differ (worst "
                  << d.worst << "), size " << drawn.width() << "x" << drawn.height() << " against "
                  << reference.width() << "x" << reference.height() << "; drawing written to "
                  << actualPath.toStdString();
}

// Text styles and alignment; the Greek of the Symbol face; every face side by side.
INSTANTIATE_TEST_SUITE_P(Pictures, Page, testing::Values("styles", "greek", "faces"),
                         [](const auto& info) { return std::string(info.param); });

// The comparison itself must see a wrong face: Latin letters where Greek belongs.
TEST(PageComparison, TellsGreekFromLatin) {
    static int argc = 1;
    static char arg0[] = "pictures_test";
    static char* argv[] = {arg0, nullptr};
    if (!qApp) new QApplication(argc, argv);
    const QByteArray greek = "##SI14\r\n##FONT01\r\nabgdelmpqrsw WDFGLPQSY\xc2\xb6\r\n";
    const QByteArray latin = "##SI14\r\nabgdelmpqrsw WDFGLPQSY\xc2\xb6\r\n";
    EXPECT_GT(compare(zorv::drawMarkup(greek), zorv::drawMarkup(latin)).share, 0.002);
}

} // namespace
