// The sample course's chemistry and physics pages drawn on the real picture box and on paper
// (PDF turned into a picture), compared with the references in notation-pictures/ within a
// small tolerance; and the row shading, which must leave the row's text readable on both.
// On a mismatch the drawing is written beside the reference as NAME.actual.png.
#include "application.h"
#include "picture_compare.h"
#include "platform/forms/markup_box.h"
#include "platform/forms/printer_surface.h"
#include "renderer/render.h"
#include "renderer/render_host.h"
#include "renderer/render_state.h"
#include "trace_run.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace zorv;

namespace {

const QString kPages = QStringLiteral(ZORV_SOURCE_DIR "/sample/pages");
const QString kPictures = QStringLiteral(ZORV_SOURCE_DIR "/tests/renderer/notation-pictures");

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The part of a course page that the text box shows: what follows the switch to it, up to
// the first tag of the image and link families (the page's foot). The title strip and the
// foot belong to other families; the pictures check tables, notation and fractions.
QByteArray textBoxPart(const QByteArray& page) {
    static const char* const foot[] = {"##IJA", "##IMA", "##IXA",  "##IHDEF", "##OBJ",  "##POX",
                                       "##PIX", "##PIY", "##RECT", "##LIER",  "##ADMEN"};
    QByteArray out;
    bool inBody = false;
    for (const QByteArray& line : page.split('\n')) {
        const QByteArray l = line.endsWith('\r') ? line.chopped(1) : line;
        if (!inBody) {
            inBody = l == "##OBJPRINCIPAL";
            continue;
        }
        if (std::any_of(std::begin(foot), std::end(foot),
                        [&](const char* tag) { return l.startsWith(tag); }))
            break;
        out += l + "\r\n";
    }
    return out;
}

class Form : public MarkupForm {
public:
    explicit Form(const QByteArray& markup) { box.setText(QString::fromUtf8(markup)); }
    MarkupBox& code() override { return box; }
    MarkupBox box;
};

class PrinterHost : public NullHost {
public:
    explicit PrinterHost(InterfaceSurface& paper) : paper_(paper) {}
    InterfaceSurface* printerSurface() override { return &paper_; }

private:
    InterfaceSurface& paper_;
};

// The markup printed as printing does, on an A4 sheet whose column starts at its left edge,
// then the sheet's top-left corner as a 96-dpi picture of the given size.
QImage drawOnPaper(const QByteArray& markup, QSize size) {
    if (!test::canRasterisePdf()) return {};
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setFullPage(true);
        PrinterSurface paper(printer);
        PrinterHost host(paper);
        Form form(markup);
        EtatRendu& e = renderState();
        e = EtatRendu{};
        installRenderHost(&host);
        e.SurfaceDessin = &paper;
        e.FormeSource = &form;
        e.EnImpression = -1;
        e.FinPage = 0;
        RendreCode();
        e = EtatRendu{};
        installRenderHost(nullptr);
        paper.endDoc();
    }
    return test::pdfPage(pdf, 96, size);
}

// References are kept as 8-bit palette pictures of the drawing's 256 most frequent colours,
// small enough for the repository; the rarer edge colours go to their nearest.
QImage smallPicture(const QImage& drawn) {
    const QImage rgb = drawn.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, qint64> counts;
    for (int row = 0; row < rgb.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(rgb.constScanLine(row));
        for (int col = 0; col < rgb.width(); ++col)
            ++counts[p[col]];
    }
    QList<QPair<qint64, QRgb>> byCount;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byCount.append({it.value(), it.key()});
    std::sort(byCount.begin(), byCount.end(), std::greater<>());
    QList<QRgb> table;
    for (const auto& [count, colour] : byCount.mid(0, 256))
        table.append(colour);
    return rgb.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
}

void expectLikeReference(const QImage& drawn, const QString& name) {
    const QString base = kPictures + QLatin1Char('/') + name;
    const QImage reference(base + QStringLiteral(".png"));
    // Both sides as kept: the drawing reduced the same way as its reference was.
    // One in ten thousand: a few moved edges pass, a missing bar, arrow or radical does not.
    EXPECT_TRUE(test::looksLike(smallPicture(drawn), reference, 0.0001,
                                base + QStringLiteral(".actual.png")))
        << name.toStdString();
}

struct Page {
    const char* name;
    const char* file;
};

class SamplePage : public testing::TestWithParam<Page> {
protected:
    static void SetUpTestSuite() { test::ensureApplication(); }
};

TEST_P(SamplePage, LooksLikeItsReferenceOnScreenAndOnPaper) {
    const QByteArray page = readAll(kPages + QLatin1Char('/') + GetParam().file);
    ASSERT_FALSE(page.isEmpty()) << GetParam().file;
    const QByteArray body = textBoxPart(page);
    const QImage screen = drawMarkup(body);
    ASSERT_FALSE(screen.isNull());
    expectLikeReference(screen, QString::fromLatin1(GetParam().name));

    const QImage paper = drawOnPaper(body, screen.size());
    if (paper.isNull()) GTEST_SKIP() << "pdftoppm is not installed or failed";
    expectLikeReference(paper, QString::fromLatin1(GetParam().name) + QStringLiteral("-paper"));
}

INSTANTIATE_TEST_SUITE_P(Pictures, SamplePage,
                         testing::Values(Page{"chemistry", "100.markup"},
                                         Page{"physics", "101.markup"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A shaded row tints the white beneath its text without hiding it: the tint where nothing
// was drawn, and the glyphs still dark, on the picture box and on paper.
TEST(RowShading, KeepsTheTextOfTheRowReadable) {
    test::ensureApplication();
    const QByteArray markup = "##SI20\r\n##BOL1\r\n"
                              "##TAB00040001\r\nHHHHHHHH¶\r\n##FINTAC06\r\n"
                              "##TAB00040001\r\nHHHHHHHH¶\r\n##FINTAC03\r\n";
    const QImage screen = drawMarkup(markup);
    ASSERT_FALSE(screen.isNull());
    const QImage paper = drawOnPaper(markup, screen.size());
    const int rowHeight = screen.height() / 2;

    for (const QImage* picture : {&screen, &paper}) {
        if (picture->isNull()) {
            ADD_FAILURE() << "pdftoppm is not installed or failed";
            continue;
        }
        const char* where = picture == &screen ? "screen" : "paper";
        int pink = 0, dark = 0, yellow = 0, darkInGradient = 0;
        for (int y = 2; y < rowHeight - 2; ++y)
            for (int x = 8; x < 380; ++x) {
                const QColor c = picture->pixelColor(x, y);
                if (c == QColor(255, 150, 150)) ++pink;
                if (c.lightness() < 60) ++dark;
                const QColor g = picture->pixelColor(x, rowHeight + y);
                if (g.lightness() < 60) ++darkInGradient;
            }
        // The gradient starts yellow, with little blue, under the top of its row.
        for (int y = rowHeight + 2; y < rowHeight + 6; ++y)
            for (int x = 1; x < 380; ++x) {
                const QColor c = picture->pixelColor(x, y);
                if (c.red() > 240 && c.green() > 240 && c.blue() < 120) ++yellow;
            }
        EXPECT_GT(pink, 2000) << where << ": the tint is missing";
        EXPECT_GT(dark, 300) << where << ": the tint hid the text";
        EXPECT_GT(darkInGradient, 300) << where << ": the gradient hid the text";
        EXPECT_GT(yellow, 500) << where << ": the gradient does not start yellow";
    }
}

} // namespace
