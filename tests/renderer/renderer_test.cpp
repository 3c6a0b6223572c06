// The renderer's contract beyond single traces: the tag fields, the reset, what the host sees,
// and the state that carries from one rendering to the next.
#include "application.h"
#include "common/palette.h"
#include "platform/forms/markup_box.h"
#include "platform/forms/picture_box.h"
#include "platform/recording/recording_surface.h"
#include "qt_print.h"
#include "renderer/render.h"
#include "renderer/render_host.h"
#include "renderer/render_state.h"
#include "renderer/tag_support.h"
#include "rendering_fixture.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace zorv;

namespace {

using test::crlf;
using test::Form;
using test::Rendering;

TEST(TagFields, CutFromTheRightOrAtPositions) {
    const TagLine t{QStringLiteral("RELIEF315")};
    EXPECT_EQ(t.right(2), QStringLiteral("15"));
    EXPECT_EQ(t.right(20), QStringLiteral("RELIEF315"));
    EXPECT_EQ(t.middle(7, 1), QStringLiteral("3"));
    EXPECT_EQ(t.middle(8, 5), QStringLiteral("15"));
    EXPECT_EQ(t.middle(10, 1), QString());
    EXPECT_EQ(t.after(6), QStringLiteral("315"));
    const struct {
        const char* field;
        double number;
    } numbers[] = {{"08", 8},   {" 9", 9}, {"I8", 0}, {"-15", -15}, {"1.50", 1.5},
                   {"R1.5", 0}, {"", 0},   {"7x", 7}, {" 07", 7},   {"é1", 0}};
    for (const auto& n : numbers)
        EXPECT_EQ(fieldNumber(QString::fromUtf8(n.field)), n.number) << n.field;
}

TEST(TagFields, CaptionCodeSplitsAtTheLastUsableHash) {
    const struct {
        const char* line;
        int name;
        bool split;
        const char* caption;
        const char* code;
    } cases[] = {
        {"LIERTVoir#PAG012", 5, true, "Voir", "PAG012"},
        {"LIERTa#b#PAG001", 5, true, "a#b", "PAG001"},
        {"LIERTVoir#", 5, false, "", ""},
        {"LIERT#PAG001", 5, true, "", "PAG001"},
        {"LIERTVoir", 5, false, "", ""},
        {"FRAC1#2", 4, true, "1", "2"},
        {"FRACa#b#c", 4, true, "a#b", "c"},
        {"FRAC#2", 4, true, "", "2"},
        {"FRAC12#", 4, false, "", ""},
        {"FRAC#", 4, false, "", ""},
    };
    for (const auto& c : cases) {
        const auto parts = splitCaptionCode(TagLine{QString::fromUtf8(c.line)}, c.name);
        ASSERT_EQ(parts.has_value(), c.split) << c.line;
        if (!parts) continue;
        EXPECT_EQ(parts->first, QString::fromUtf8(c.caption)) << c.line;
        EXPECT_EQ(parts->second, QString::fromUtf8(c.code)) << c.line;
    }
}

TEST_F(Rendering, ResetRestoresItsFieldsAndLeavesTheOthers) {
    EtatRendu& e = renderState();
    e.Alignement = 2;
    e.MargeGauche = 270;
    e.MargeDroite = 2880;
    e.Interligne = 2.0f;
    e.EpaisseurRelief = 3;
    e.CouleurRelief = 8;
    e.DansTableau = -1;
    e.DecalageVertical = 120;
    e.HautLigneTableau = 11;
    e.BasLigneTableau = 12;
    e.ColonnesTableau[3] = 13;
    e.DerniereColonne = 3;
    e.CouleursTableau.fill(rgb(1, 2, 3));
    e.RacineX = 14;
    e.RacineY = 15;
    e.FractionDebutX = 16;
    e.FractionFinX = 17;
    e.RetourX = 18;
    e.RetourY = 19;
    e.RetourPrevu = true;
    e.PrefixeLien = QStringLiteral("Pour en savoir plus\r\n");
    e.BoutonFlottant = 4;
    e.FichierImage = QStringLiteral("a.gif");
    e.FichierVideo = QStringLiteral("b.avi");
    surface.setFontSize(14);
    surface.setFontName(QStringLiteral("Symbol"));
    surface.setFontBold(true);
    surface.setFontItalic(true);
    surface.setFontUnderline(true);
    surface.setForeColor(rgb(255, 0, 0));
    surface.setCurrentX(500);
    surface.setCurrentY(700);
    surface.setDrawWidth(3);
    surface.setDrawMode(9);
    form.box.setText(QStringLiteral("abc\r\ndef\r\n"));
    form.box.setSelStart(5);

    InitialiserRendu();

    EXPECT_EQ(e.Alignement, 0);
    EXPECT_EQ(e.MargeGauche, 0);
    EXPECT_EQ(e.MargeDroite, 9000);
    EXPECT_EQ(e.Interligne, 1.0f);
    EXPECT_EQ(e.EpaisseurRelief, 0);
    EXPECT_EQ(e.DansTableau, 0);
    EXPECT_EQ(e.PrefixeLien, QString());
    EXPECT_EQ(e.CouleursTableau[0], rgb(1, 2, 3));
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(e.CouleursTableau[i], paletteColour(9));
    // Kept until a tag or a text run uses them.
    EXPECT_EQ(e.CouleurRelief, 8);
    EXPECT_EQ(e.DecalageVertical, 120);
    EXPECT_EQ(e.HautLigneTableau, 11);
    EXPECT_EQ(e.BasLigneTableau, 12);
    EXPECT_EQ(e.ColonnesTableau[3], 13);
    EXPECT_EQ(e.DerniereColonne, 3);
    EXPECT_EQ(e.RacineX, 14);
    EXPECT_EQ(e.RacineY, 15);
    EXPECT_EQ(e.FractionDebutX, 16);
    EXPECT_EQ(e.FractionFinX, 17);
    EXPECT_EQ(e.RetourX, 18);
    EXPECT_EQ(e.RetourY, 19);
    EXPECT_TRUE(e.RetourPrevu);
    EXPECT_EQ(e.BoutonFlottant, 4);
    EXPECT_EQ(e.FichierImage, QStringLiteral("a.gif"));
    EXPECT_EQ(e.FichierVideo, QStringLiteral("b.avi"));
    // The surface.
    EXPECT_EQ(surface.font().size, 10);
    EXPECT_EQ(surface.font().name, QStringLiteral("Arial"));
    EXPECT_FALSE(surface.font().bold);
    EXPECT_FALSE(surface.font().italic);
    EXPECT_FALSE(surface.font().underline);
    EXPECT_EQ(surface.foreColor(), paletteColour(0));
    EXPECT_EQ(surface.currentX(), 0);
    EXPECT_EQ(surface.currentY(), 0);
    EXPECT_EQ(surface.drawWidth(), 1);
    EXPECT_EQ(surface.drawMode(), 9);
    EXPECT_EQ(form.box.selStart(), 0);
    EXPECT_EQ(host.pointerLog, std::vector<int>{11});
}

TEST_F(Rendering, RightMarginIsTheBoxOnScreenAndTheColumnOnPaper) {
    TraceLog other;
    RecordingSurface narrow(QStringLiteral("Picture2"), other, 7000.5);
    use(narrow);
    InitialiserRendu();
    EXPECT_EQ(renderState().MargeDroite, 7000); // halves to even
    renderState().EnImpression = -1;
    InitialiserRendu();
    EXPECT_EQ(renderState().MargeDroite, 9000);
    host.tppY = 12; // a screen of 120 dpi: the column is still 600 of its pixels
    InitialiserRendu();
    EXPECT_EQ(renderState().MargeDroite, 7200);
}

TEST_F(Rendering, ScreenRenderingEndsWithHeightFinPageAndDefaultPointer) {
    render(crlf({"##SI20", "line¶", "tail"}));
    EXPECT_EQ(renderState().FinPage, 480);
    EXPECT_EQ(surface.height(), 32);
    EXPECT_EQ(host.pointerLog, (std::vector<int>{11, 0}));
    EXPECT_EQ(log.lines().back(), QStringLiteral("height surface=PictureTEXTE px=32"));
}

TEST_F(Rendering, PrintingKeepsHeightAndPointerAndWidensThePrinterLines) {
    TraceLog paperLog;
    RecordingSurface paper(QStringLiteral("Printer"), paperLog, 11000, 16000);
    host.printer = &paper;
    use(paper);
    renderState().EnImpression = -1;
    form.box.setText(crlf({"abc¶", "def¶"}));
    RendreCode();
    EXPECT_EQ(renderState().FinPage, 0);
    EXPECT_EQ(paper.height(), 16000);
    EXPECT_EQ(paper.drawWidth(), 3);
    EXPECT_EQ(host.pointerLog, std::vector<int>{11});
    EXPECT_FALSE(paperLog.text().contains(QLatin1String("height ")));

    // A surface other than the printer gets the screen width while printing.
    use(surface);
    render(crlf({"x"}));
    EXPECT_EQ(surface.drawWidth(), 1);
}

TEST_F(Rendering, MarkupWithoutCrLfDrawsNothing) {
    for (const char* markup : {"", "abc", "abc\ndef\n", "abc\rdef\r", "abc\n\rdef"}) {
        render(QString::fromUtf8(markup));
        EXPECT_EQ(prints(), QStringList{QStringLiteral("print x=0 y=0 text=\"\"")}) << markup;
        EXPECT_EQ(renderState().FinPage, 0);
        EXPECT_EQ(surface.height(), 0);
    }
}

TEST_F(Rendering, LinesMayHoldLoneLineFeedsAndCarriageReturns) {
    render(QStringLiteral("a\nb\r\nc\rd¶\r\n"));
    EXPECT_EQ(prints(), (QStringList{QStringLiteral("print x=0 y=0 text=\"\""),
                                     QStringLiteral("print x=0 y=0 text=\"a\\nb\""),
                                     QStringLiteral("print x=300 y=0 text=\"c\\rd\"")}));
}

TEST_F(Rendering, ShiftLeftPendingByAPageAppliesToTheNextPagesFirstRun) {
    renderState().DecalageVertical = 120; // as a shift tag after a page's last run leaves it
    render(crlf({"first", "second¶"}));
    EXPECT_EQ(prints(), (QStringList{QStringLiteral("print x=0 y=0 text=\"\""),
                                     QStringLiteral("print x=0 y=120 text=\"first\""),
                                     QStringLiteral("print x=500 y=0 text=\"second\"")}));
    EXPECT_EQ(renderState().DecalageVertical, 0);

    // An empty line consumes the shift: the run after it is not shifted.
    renderState().DecalageVertical = -60;
    render(crlf({"", "x¶"}));
    EXPECT_EQ(prints(), (QStringList{QStringLiteral("print x=0 y=0 text=\"\""),
                                     QStringLiteral("print x=0 y=-60 text=\"\""),
                                     QStringLiteral("print x=0 y=0 text=\"x\"")}));
}

TEST_F(Rendering, NonZeroFinPageStartsTheRenderingLower) {
    render(crlf({"x¶"}), 500);
    EXPECT_EQ(prints(), (QStringList{QStringLiteral("print x=0 y=500 text=\"\""),
                                     QStringLiteral("print x=0 y=500 text=\"x\"")}));
    EXPECT_EQ(renderState().FinPage, 740);
}

TEST_F(Rendering, MissingSurfaceOrSourceIsSkippedWithoutHarm) {
    renderState().SurfaceDessin = nullptr;
    render(crlf({"##SI12", "##PLOUF", "text¶"}));
    EXPECT_TRUE(log.lines().isEmpty());
    EXPECT_EQ(host.pointerLog, (std::vector<int>{11, 0}));

    use(surface);
    renderState().FormeSource = nullptr;
    log.clear();
    RendreCode();
    EXPECT_EQ(log.lines().size(), 2); // the reset's empty line, then the height
}

// On a real surface the face change keeps the bottom of the line: the pen moves by the
// difference of the two faces' heights of "a".
TEST(FaceChange, KeepsTheLineBottomWithRealHeights) {
    test::ensureApplication();
    renderState() = EtatRendu{};
    PictureBox box(QStringLiteral("PictureTEXTE"));
    box.setWidth(600);
    box.setHeight(1000);
    Form form;
    EtatRendu& e = renderState();
    e.SurfaceDessin = &box;
    e.FormeSource = &form;
    form.box.setText(crlf({"x", "##FONT01"}));
    RendreCode();
    const double arial = std::nearbyint(PictureBox(QStringLiteral("a")).textHeight("a"));
    double symbol = 0;
    {
        PictureBox probe(QStringLiteral("b"));
        probe.setFontName(QStringLiteral("Symbol"));
        symbol = std::nearbyint(probe.textHeight("a"));
    }
    ASSERT_NE(arial, symbol);
    EXPECT_EQ(box.font().name, QStringLiteral("Symbol"));
    EXPECT_EQ(e.FinPage, arial - symbol);
    renderState() = EtatRendu{};
}

} // namespace
