// Tables, notation and fractions beyond single traces: what reaches the host, what depends on
// the printer, and the anchors that carry from one rendering to the next.
#include "application.h"
#include "common/palette.h"
#include "platform/forms/markup_box.h"
#include "platform/forms/printer_surface.h"
#include "platform/recording/recording_surface.h"
#include "qt_print.h"
#include "renderer/render.h"
#include "renderer/render_host.h"
#include "renderer/render_state.h"
#include "renderer/table_shading.h"
#include "rendering_fixture.h"

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zorv;

namespace {

using test::crlf;
using test::Rendering;

TEST_F(Rendering, BandsTagHandsTheLastCharacterToTheHost) {
    TraceLog bandsLog;
    RecordingSurface titre(QStringLiteral("titre"), bandsLog, 12000, 60);
    host.bands = &titre;
    render(crlf({"x", "##DGFOND7", "##DGFOND", "##DGFOND12", "##DGFOND 3", "##DGFON1", "y"}),
           surface);
    EXPECT_EQ(host.schemas, (std::vector<int>{7, 0, 2, 3}));
    // The page's pen went on where it was: "y" follows "x".
    EXPECT_EQ(lines("print").last().section(' ', 1, 2), QStringLiteral("x=100 y=0"));
}

TEST_F(Rendering, BandsOnTheTitleStripLeaveItsPenWhereTheyEnd) {
    host.bands = &surface;
    render(crlf({"x", "##DGFOND1", "y"}), surface);
    EXPECT_EQ(lines("print").last().section(' ', 1, 2), QStringLiteral("x=100 y=900"));
}

TEST_F(Rendering, OnPaperARowEndGivesBackTheColumnOfSixHundredScreenPixels) {
    host.tppY = 12;
    host.printer = &surface;
    for (const char* end : {"##FINTAB", "##FINTAC01", "##FINITAB"}) {
        render(crlf({"##TAB01020001", "cell¶", end, "##ALDR", "r¶"}), surface, true);
        // 600 x 12 twips, not the paper's width nor the last cell's edge.
        EXPECT_EQ(lines("print").last().section(' ', 1, 1), QStringLiteral("x=7100")) << end;
    }
    // FTABRET keeps the last cell's inner right edge.
    render(crlf({"##TAB01020001", "cell¶", "##FTABRET", "##ALDR", "r¶"}), surface, true);
    EXPECT_EQ(lines("print").last().section(' ', 1, 2), QStringLiteral("x=2780 y=0"));
}

TEST_F(Rendering, AnchorsAndThePendingStayCarryOverToTheNextRendering) {
    render(crlf({"##TCH14", "##SQD", "##NUMERATEUR", "a", "##DENOMINATEUR", "bb", "##FINFRAC",
                 "##SI12", "abc", "##STAY"}),
           surface);
    render(crlf({"##SI10", "z", "##TAB01020001", "##FINTAB", "##SQF1", "##FINFRAC"}), surface);
    // The first tag line returned to the STAY position, after "abc" at 12 points.
    EXPECT_EQ(lines("print").at(1).section(' ', 1, 3), QStringLiteral("x=710 y=0 text=\"z\""));
    const QStringList drawn = lines("line");
    ASSERT_EQ(drawn.size(), 4 + 3 + 1);
    // The reset gave the row lines their light blue back.
    EXPECT_TRUE(drawn[0].contains("color=#0000ff")) << drawn[0].toStdString();
    // The radical starts where the last SQD stood, the bar of the fraction runs between the
    // anchors of the last fraction.
    EXPECT_TRUE(drawn[4].startsWith("line kind=segment x1=0 y1=120 ")) << drawn[4].toStdString();
    EXPECT_TRUE(drawn[7].startsWith("line kind=segment x1=150 y1=0 x2=350 y2=0 "))
        << drawn[7].toStdString();
}

// The gradient's step: one screen pixel, or on paper one printed line width (the printer's
// twips per pixel times its line width, whole twips), never 0.
TEST_F(Rendering, GradientStepFollowsThePrinterResolutionAndLineWidth) {
    test::ensureApplication();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    renderState().EnImpression = 0;
    EXPECT_EQ(tags::gradientStep(), 15);
    host.tppY = 0.4;
    EXPECT_EQ(tags::gradientStep(), 1);
    host.tppY = 15;

    struct Case {
        int dpi;
        int drawWidth;
        std::int32_t step;
    };
    for (const Case c : {Case{1200, 3, 4}, Case{600, 3, 7}, Case{300, 1, 5}, Case{300, 3, 14}}) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("step.pdf")));
        printer.setResolution(c.dpi);
        PrinterSurface paper(printer);
        paper.setDrawWidth(c.drawWidth);
        host.printer = &paper;
        renderState().SurfaceDessin = &paper;
        renderState().EnImpression = -1;
        EXPECT_EQ(tags::gradientStep(), c.step) << c.dpi << " dpi, width " << c.drawWidth;
        paper.endDoc();
    }
    host.printer = nullptr;
    renderState().SurfaceDessin = nullptr;
}

} // namespace
