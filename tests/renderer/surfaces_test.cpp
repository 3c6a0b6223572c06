// The drawing surfaces: the picture box's kept drawing, text placement and measurement with
// the installed faces, lines and draw modes; the printer surface through PDF; the recording
// surface's trace fields.
#include "application.h"
#include "common/resume.h"
#include "picture_compare.h"
#include "platform/forms/faces.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/printer_surface.h"
#include "platform/recording/recording_surface.h"
#include "qt_print.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zorv;

namespace {

class Surfaces : public testing::Test {
protected:
    void SetUp() override { test::ensureApplication(); }
};

constexpr Colour kWhite = rgb(255, 255, 255);
constexpr Colour kRed = rgb(255, 0, 0);

PictureBox* newBox(int w = 200, int h = 100) {
    auto* b = new PictureBox(QStringLiteral("box"));
    b->setWidth(w);
    b->setHeight(h);
    b->setBackColor(kWhite);
    return b;
}

bool isDark(QRgb p) {
    return qRed(p) < 128 && qGreen(p) < 128 && qBlue(p) < 128;
}

// First row (from the top) holding a dark pixel, or -1.
int firstDarkRow(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (isDark(img.pixel(x, y))) return y;
    return -1;
}

TEST_F(Surfaces, TextTopSitsAtThePen) {
    std::unique_ptr<PictureBox> a(newBox()), b(newBox());
    a->print(QStringLiteral("H"));
    b->setCurrentY(40 * 15);
    b->print(QStringLiteral("H"));
    const int top = firstDarkRow(a->image());
    ASSERT_GE(top, 0);
    EXPECT_LE(top, 4) << "the glyph's top must be near the pen, not the baseline";
    EXPECT_EQ(firstDarkRow(b->image()), top + 40);
}

TEST_F(Surfaces, PrintLeavesTheBackgroundUnderTheGlyphs) {
    std::unique_ptr<PictureBox> b(newBox());
    b->line(0, 0, 1500, 600, kRed, InterfaceSurface::LineStyle::Filled);
    b->setCurrentX(0);
    b->setCurrentY(0);
    b->print(QStringLiteral("Wq"));
    const QImage& img = b->image();
    int red = 0, dark = 0, white = 0;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 20; ++x) {
            const QRgb p = img.pixel(x, y);
            if (p == QColor(255, 0, 0).rgb()) ++red;
            if (isDark(p)) ++dark;
            if (p == QColor(255, 255, 255).rgb()) ++white;
        }
    EXPECT_GT(dark, 10);
    EXPECT_GT(red, 50);
    EXPECT_EQ(white, 0) << "text must not paint a background box";
}

TEST_F(Surfaces, PenMovesByTheMeasuredWidthAndOneLineDown) {
    std::unique_ptr<PictureBox> b(newBox());
    b->setCurrentX(100);
    b->print(QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(b->currentX(), 100 + b->textWidth(QStringLiteral("abc")));
    EXPECT_DOUBLE_EQ(b->currentY(), 0);
    b->print(QString(), true);
    EXPECT_DOUBLE_EQ(b->currentX(), 0);
    EXPECT_DOUBLE_EQ(b->currentY(), b->textHeight(QStringLiteral("Wq")));
    // Every text has the line's height; widths grow with the text.
    EXPECT_DOUBLE_EQ(b->textHeight(QStringLiteral("a")), b->textHeight(QStringLiteral("Wq")));
    EXPECT_GT(b->textWidth(QStringLiteral("WW")), b->textWidth(QStringLiteral("W")));
    EXPECT_EQ(b->textWidth(QString()), 0);
}

TEST_F(Surfaces, LinesAndBoxes) {
    std::unique_ptr<PictureBox> b(newBox());
    b->line(150, 300, 1500, 300, kRed);
    EXPECT_EQ(b->currentX(), 1500);
    EXPECT_EQ(b->currentY(), 300);
    // A filled box of no height is still one row of pixels (the table gradient relies on it).
    b->line(0, 900, 1500, 900, rgb(0, 0, 255), InterfaceSurface::LineStyle::Filled);
    b->line(300, 1200, 900, 1350, rgb(0, 128, 0), InterfaceSurface::LineStyle::Outline);
    EXPECT_EQ(b->currentX(), 900);
    EXPECT_EQ(b->currentY(), 1350);
    const QImage& img = b->image();
    EXPECT_EQ(img.pixelColor(50, 20), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(50, 60), QColor(0, 0, 255));
    EXPECT_EQ(img.pixelColor(50, 61), QColor(255, 255, 255));
    EXPECT_EQ(img.pixelColor(20, 80), QColor(0, 128, 0));     // outline corner
    EXPECT_EQ(img.pixelColor(40, 80), QColor(0, 128, 0));     // outline edge
    EXPECT_EQ(img.pixelColor(60, 90), QColor(0, 128, 0));     // far corner
    EXPECT_EQ(img.pixelColor(40, 85), QColor(255, 255, 255)); // inside stays
}

TEST_F(Surfaces, MaskPenKeepsWhatIsUnderTheTint) {
    std::unique_ptr<PictureBox> b(newBox());
    b->line(0, 0, 300, 300, rgb(0, 0, 0), InterfaceSurface::LineStyle::Filled);
    b->setDrawMode(9);
    b->line(0, 0, 1500, 300, rgb(220, 255, 230), InterfaceSurface::LineStyle::Filled);
    b->setDrawMode(13);
    const QImage& img = b->image();
    EXPECT_EQ(img.pixelColor(10, 10), QColor(0, 0, 0));       // black stays black
    EXPECT_EQ(img.pixelColor(60, 10), QColor(220, 255, 230)); // white takes the tint
}

TEST_F(Surfaces, SizeChangesKeepDrawingInsideTheNewSize) {
    std::unique_ptr<PictureBox> b(newBox(100, 100));
    b->line(0, 10 * 15, 1485, 10 * 15, kRed, InterfaceSurface::LineStyle::Filled);
    b->line(0, 80 * 15, 1485, 80 * 15, kRed, InterfaceSurface::LineStyle::Filled);
    b->setHeight(50);
    EXPECT_EQ(b->height(), 50);
    EXPECT_EQ(b->image().height(), 50);
    b->setHeight(120);
    const QImage& img = b->image();
    EXPECT_EQ(img.pixelColor(5, 10), QColor(255, 0, 0));      // kept
    EXPECT_EQ(img.pixelColor(5, 80), QColor(255, 255, 255));  // lost with the shrink
    EXPECT_EQ(img.pixelColor(5, 110), QColor(255, 255, 255)); // new area is background
}

// The box paints its background only where drawing reaches or when the drawing is looked at:
// whatever the order of clearings, size changes and drawings, no pixel shows stale content,
// and a picture handed out keeps what it showed.
TEST_F(Surfaces, ClearedAndRegrownAreasNeverShowWhatWasThere) {
    const QColor red(255, 0, 0), blue(0, 0, 255);
    std::unique_ptr<PictureBox> b(newBox(100, 100));
    b->line(0, 0, 1485, 1485, kRed, InterfaceSurface::LineStyle::Filled); // all red
    const QImage before = b->image();
    b->setBackColor(rgb(0, 0, 255));
    b->cls();
    b->setHeight(60);
    b->setHeight(300);
    b->line(0, 250 * 15, 150, 250 * 15, kRed, InterfaceSurface::LineStyle::Filled);
    {
        const QImage& img = b->image();
        for (const int y : {0, 59, 60, 99, 100, 249, 251, 299})
            EXPECT_EQ(img.pixelColor(5, y), blue) << y;
        EXPECT_EQ(img.pixelColor(5, 250), red);
    }
    b->setHeight(200); // the drawn row is cut off
    b->setHeight(280); // and what comes back is background
    const QImage& img = b->image();
    ASSERT_EQ(img.size(), QSize(100, 280));
    for (const int y : {0, 199, 200, 250, 279})
        EXPECT_EQ(img.pixelColor(5, y), blue) << y;
    EXPECT_EQ(before.pixelColor(50, 50), red); // the copy handed out is unchanged
}

TEST_F(Surfaces, GeometryIsInPixelsDrawingInTwips) {
    std::unique_ptr<PictureBox> b(newBox(600, 400));
    EXPECT_EQ(b->scaleWidth(), 9000);
    EXPECT_EQ(b->scaleHeight(), 6000);
    b->setLeft(12);
    b->setTop(-30);
    EXPECT_EQ(b->left(), 12);
    EXPECT_EQ(b->top(), -30);
    EXPECT_EQ(b->QWidget::geometry(), QRect(12, -30, 600, 400));
    b->setBorderStyle(1);
    EXPECT_EQ(b->scaleWidth(), 598 * 15);
    b->setHeight(100.5); // halves to even
    EXPECT_EQ(b->height(), 100);
    EXPECT_THROW(b->setHeight(-1), StepError);
    EXPECT_THROW(b->setHeight(PictureBox::kMaxSide + 1), StepError);
    EXPECT_EQ(b->height(), 100);
}

TEST_F(Surfaces, ClsClearsToTheBackgroundAndHomesThePen) {
    std::unique_ptr<PictureBox> b(newBox());
    b->line(0, 0, 1500, 600, kRed, InterfaceSurface::LineStyle::Filled);
    b->setBackColor(rgb(255, 255, 230));
    b->line(0, 0, 300, 300, kRed, InterfaceSurface::LineStyle::Filled);
    b->cls();
    EXPECT_EQ(b->currentX(), 0);
    EXPECT_EQ(b->currentY(), 0);
    EXPECT_EQ(b->image().pixelColor(5, 5), QColor(255, 255, 230));
}

TEST_F(Surfaces, RefusedSettingsKeepTheEarlierValue) {
    std::unique_ptr<PictureBox> b(newBox());
    TraceLog log;
    RecordingSurface r(QStringLiteral("r"), log);
    for (InterfaceSurface* s :
         {static_cast<InterfaceSurface*>(b.get()), static_cast<InterfaceSurface*>(&r)}) {
        s->setFontSize(12);
        s->setFontName(QStringLiteral("Times new roman"));
        EXPECT_THROW(s->setFontSize(0), StepError);
        EXPECT_THROW(s->setFontSize(-3), StepError);
        EXPECT_THROW(s->setFontName(QString()), StepError);
        EXPECT_THROW(s->setDrawWidth(0), StepError);
        EXPECT_EQ(s->font().size, 12);
        EXPECT_EQ(s->font().name, QStringLiteral("Times new roman"));
        EXPECT_EQ(s->drawWidth(), 1);
    }
}

TEST_F(Surfaces, PicturesAtNaturalOrGivenSizeLeaveThePen) {
    std::unique_ptr<PictureBox> b(newBox());
    QImage pic(10, 5, QImage::Format_RGB32);
    pic.fill(QColor(0, 0, 255));
    b->setCurrentX(7);
    b->paintPicture(pic, QStringLiteral("p.bmp"), 150, 150);
    b->paintPicture(pic, QStringLiteral("p.bmp"), 1500, 150, 40 * 15, 20 * 15);
    EXPECT_EQ(b->currentX(), 7);
    const QImage& img = b->image();
    EXPECT_EQ(img.pixelColor(19, 14), QColor(0, 0, 255));
    EXPECT_EQ(img.pixelColor(20, 15), QColor(255, 255, 255));
    EXPECT_EQ(img.pixelColor(139, 29), QColor(0, 0, 255));
    EXPECT_EQ(img.pixelColor(141, 31), QColor(255, 255, 255));
    EXPECT_THROW(b->paintPicture(QImage(), QStringLiteral("bad.gif"), 0, 0), StepError);
}

TEST_F(Surfaces, SymbolTextIsMeasuredInTheSymbolFace) {
    std::unique_ptr<PictureBox> b(newBox());
    const double arial = b->textHeight(QStringLiteral("a"));
    b->setFontName(QStringLiteral("Symbol"));
    EXPECT_NE(b->textHeight(QStringLiteral("a")), arial);
    EXPECT_GT(b->textWidth(QStringLiteral("abgD")), 0);
}

TEST_F(Surfaces, RecordingSurfaceMetricsAndLineFormats) {
    TraceLog log;
    RecordingSurface r(QStringLiteral("PictureTEXTE"), log, 9000, 1000);
    EXPECT_EQ(r.textWidth(QStringLiteral("abc")), 300);
    EXPECT_EQ(r.textWidth(QStringLiteral("é¶")), 200); // characters, not bytes
    EXPECT_EQ(r.textHeight(QString()), 240);
    r.setFontSize(8);
    EXPECT_EQ(r.textWidth(QStringLiteral("abc")), 240);
    EXPECT_EQ(r.width(), 600);
    r.setWidth(520);
    EXPECT_EQ(r.scaleWidth(), 7800);
    r.setDrawWidth(3);
    r.line(0.5, 1.5, 2.5, -0.4, rgb(255, 255, 220), InterfaceSurface::LineStyle::Filled);
    r.setDrawMode(9);
    r.line(10, 20, 30, 40, rgb(0, 0, 255), InterfaceSurface::LineStyle::Outline);
    r.paintPicture(QImage(32, 16, QImage::Format_RGB32), QStringLiteral("a\\b.gif"), 100, 200);
    r.setHeight(83.25);
    r.setForeColor(rgb(1, 2, 3));
    r.print(QStringLiteral("say \"hi\"\t"));
    r.cls();
    r.refresh();
    const QStringList expected{
        QStringLiteral("line kind=fill x1=0 y1=2 x2=2 y2=0 color=#ffffdc width=3 mode=13"),
        QStringLiteral("line kind=box x1=10 y1=20 x2=30 y2=40 color=#0000ff width=3 mode=9"),
        QStringLiteral("picture x=100 y=200 w=480 h=240 src=\"a\\\\b.gif\""),
        QStringLiteral("height surface=PictureTEXTE px=83.25"),
        QStringLiteral("print x=30 y=40 text=\"say \\\"hi\\\"\\t\" font=\"Arial\" size=8 bold=0 "
                       "italic=0 underline=0 color=#010203"),
        QStringLiteral("cls"),
        QStringLiteral("refresh"),
    };
    EXPECT_EQ(log.lines(), expected);
    EXPECT_EQ(traceText(QString(QChar(1))), QStringLiteral("\"\\u0001\""));
}

// The printer surface writes PDF; pdftotext shows where the text landed.
TEST_F(Surfaces, PrinterDrawsInTwipsOfTheColumn) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    {
        PrinterSurface p(printer);
        EXPECT_EQ(p.name(), QStringLiteral("Printer"));
        const double sw = p.scaleWidth();
        EXPECT_NEAR(sw, printer.pageLayout().paintRect(QPageLayout::Point).width() * 20, 2);
        p.setScaleLeft(-(sw - 9000) / 2);
        p.setCurrentX(0);
        p.setCurrentY(1440);
        p.print(QStringLiteral("Colonne"));
        EXPECT_GT(p.currentX(), 0);
        EXPECT_THROW(p.cls(), StepError);
        EXPECT_THROW(p.setHeight(10), StepError);
        p.newPage();
        p.print(QStringLiteral("Second"));
        p.endDoc();
    }
    QProcess run;
    run.start(pdftotext, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(run.waitForFinished(20000));
    const QString html = QString::fromUtf8(run.readAllStandardOutput());
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>Colonne</word>"));
    const auto m = word.match(html);
    ASSERT_TRUE(m.hasMatch()) << html.toStdString();
    // Page margin 10 mm, then half of what the printable width leaves beside 9000 twips.
    const QRectF paint = printer.pageLayout().paintRect(QPageLayout::Point);
    const double leftPt = paint.left() + (paint.width() * 20 - 9000) / 2 / 20;
    EXPECT_NEAR(m.captured(1).toDouble(), leftPt, 1.5);
    EXPECT_NEAR(m.captured(2).toDouble(), paint.top() + 72, 3); // top of the text, 1 inch down
    EXPECT_TRUE(html.contains(QStringLiteral(">Second</word>")));
    EXPECT_EQ(html.count(QStringLiteral("<page ")), 2);
}

// Each print document starts at the default scale and font, whatever the last sheet set: the
// purchase order prints at origin 0 after course pages shifted it.
TEST_F(Surfaces, EachPrintDocumentStartsAtTheDefaultScaleAndFont) {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("two.pdf")));
    PrinterSurface p(printer);
    EXPECT_EQ(p.twipsPerDotY(), 1440.0 / printer.resolution());
    p.setScaleLeft(-1200);
    p.setFontSize(8);
    p.setFontBold(true);
    p.print(QStringLiteral("pied de page"));
    p.endDoc();
    EXPECT_EQ(p.scaleLeft(), 0);
    EXPECT_EQ(p.scaleTop(), 0);
    EXPECT_EQ(p.font().size, 10);
    EXPECT_FALSE(p.font().bold);
    EXPECT_EQ(p.currentX(), 0);
}

// Paper has no raster operations: a tint in draw mode 9 must still leave the text it shades
// readable, as it does on screen.
TEST_F(Surfaces, PrinterTintLeavesTheShadedTextReadable) {
    if (!test::canRasterisePdf()) GTEST_SKIP() << "pdftoppm is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("tint.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    {
        PrinterSurface p(printer);
        p.setFontSize(20);
        p.setCurrentX(1440);
        p.setCurrentY(1440);
        p.print(QStringLiteral("HHHHHHHH"));
        p.setDrawMode(9);
        p.line(1300, 1400, 7000, 2000, rgb(220, 230, 255), InterfaceSurface::LineStyle::Filled);
        p.setDrawMode(13);
        p.endDoc();
    }
    const QImage sheet = test::pdfPage(pdf, 72);
    ASSERT_FALSE(sheet.isNull());
    const QRect page = printer.pageLayout().paintRectPixels(72);
    int dark = 0, tint = 0;
    // The tinted box, in points of the sheet (20 twips to the point).
    for (int y = 72; y < 98; ++y)
        for (int x = 68; x < 348; ++x) {
            const QColor c = sheet.pixelColor(page.left() + x, page.top() + y);
            if (c.lightness() < 100) ++dark;
            if (c == QColor(220, 230, 255)) ++tint;
        }
    EXPECT_GT(dark, 100) << "the text under the tint is hidden";
    EXPECT_GT(tint, 1000) << "the tint is missing";
}

} // namespace
