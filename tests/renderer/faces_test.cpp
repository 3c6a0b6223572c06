// The face table: which installed family draws each face, the line metrics each face keeps,
// the pictogram face's characters, and text of several faces on one line sharing its baseline.
#include "application.h"
#include "platform/forms/faces.h"
#include "platform/forms/picture_box.h"
#include "trace_run.h"

#include <QFontInfo>
#include <QPainter>
#include <QRawFont>

#include <gtest/gtest.h>

#include <memory>

using namespace zorv;

namespace {

class Faces : public testing::Test {
protected:
    void SetUp() override { test::ensureApplication(); }
};

SurfaceFont face(const char* name, double size = 10) {
    SurfaceFont f;
    f.name = QString::fromLatin1(name);
    f.size = size;
    return f;
}

QImage screenImage(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.setDotsPerMeterX(3780); // 96 dpi, as the picture boxes draw
    img.setDotsPerMeterY(3780);
    img.fill(Qt::white);
    return img;
}

bool isInk(QRgb p) {
    return qGray(p) < 160;
}

// The rows and columns of the ink inside `area`; an empty rectangle when there is none.
QRect inkBounds(const QImage& img, QRect area) {
    QRect ink;
    area = area.intersected(img.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isInk(img.pixel(x, y))) ink |= QRect(x, y, 1, 1);
    return ink;
}

// How far below the baseline a text's ink ends, in the font given, measured on a drawing of
// it on a baseline of its own.
int inkBelowBaseline(const QFont& font, const QString& text) {
    QImage img = screenImage(300, 200);
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPointF(20, 120), text);
    p.end();
    return inkBounds(img, img.rect()).bottom() - 120;
}

} // namespace

TEST_F(Faces, EachFaceResolvesToAnInstalledFamily) {
    const struct {
        const char* face;
        const char* installed;
    } cases[] = {{"Arial", "Liberation Sans"},
                 {"MS Sans Serif", "Liberation Sans"},
                 {"Times new roman", "Liberation Serif"},
                 {"TIMES NEW ROMAN", "Liberation Serif"},
                 {"Comic Sans MS", "Comic Neue"},
                 {"Symbol", "Standard Symbols PS"},
                 {"Wingdings", "Symbola"},
                 {"Verdana", "DejaVu Sans"}};
    for (const auto& c : cases) {
        const QString family = QFontInfo(qtFont(face(c.face))).family();
        EXPECT_TRUE(family.startsWith(QString::fromLatin1(c.installed)))
            << c.face << " resolved to " << family.toStdString();
    }
    EXPECT_EQ(QFontInfo(windowFont(QStringLiteral("Verdana"), 8.25)).family(),
              QStringLiteral("DejaVu Sans"));
}

// The face's own proportions at whole pixels per em (12 points: 16 on screen, 100 at 600
// dpi), each part rounded up; a face the table does not know keeps its family's.
TEST_F(Faces, EachFaceKeepsItsOwnLineMetrics) {
    const struct {
        const char* face;
        double size;
        double dpi;
        int ascent, height;
    } cases[] = {
        {"Arial", 12, 96, 15, 19},           {"Arial", 10, 96, 12, 15},
        {"Arial", 9.75, 96, 12, 15},         {"Arial", 12, 600, 91, 113},
        {"Times new roman", 12, 96, 15, 19}, {"Comic Sans MS", 12, 96, 18, 23},
        {"Symbol", 12, 96, 16, 20},          {"Wingdings", 12, 96, 15, 19},
        {"MS Sans Serif", 8, 96, 11, 13},    {"Verdana", 8.25, 96, 12, 15},
    };
    for (const auto& c : cases) {
        const LineMetrics m = lineMetrics(face(c.face, c.size), c.dpi);
        EXPECT_EQ(m.ascent, c.ascent) << c.face << " " << c.size << " at " << c.dpi;
        EXPECT_EQ(m.height, c.height) << c.face << " " << c.size << " at " << c.dpi;
    }
    const LineMetrics dejavu = lineMetrics(face("DejaVu Sans", 12), 96);
    EXPECT_EQ(dejavu.ascent, 15); // 0.928 em of 16 pixels, up
    EXPECT_EQ(dejavu.height, 19);

    // The picture box measures a line of text with them.
    PictureBox box(QStringLiteral("box"));
    box.setFontSize(12);
    EXPECT_EQ(box.textHeight(QStringLiteral("Wq")), 19 * 15);
    box.setFontName(QStringLiteral("Comic Sans MS"));
    EXPECT_EQ(box.textHeight(QStringLiteral("a")), 23 * 15);
}

TEST_F(Faces, PictogramCodesAreTheirUnicodeCharacters) {
    const struct {
        unsigned char code;
        char32_t character;
    } cases[] = {
        {'&', U'\U0001F56E'}, // book
        {'%', U'\U0001F56D'}, // bell
        {'6', U'\u231B'},     // hourglass
        {':', U'\U0001F5B3'}, // computer
        {'<', U'\U0001F5AB'}, // floppy disc
        {'8', U'\U0001F5B0'}, // mouse
        {'1', U'\U0001F5C1'}, // open folder
        {'E', U'\u261C'},     // the four pointing hands
        {'F', U'\u261E'},      {'G', U'\u261D'},
        {'H', U'\u261F'},      {'J', U'\u263A'},  // smiling face
        {0x80, U'\u24EA'},                        // circled digit zero
        {0x81, U'\u2460'},     {0x8C, U'\u2776'}, // negative circled digit one
        {0xE8, U'\U0001F87A'}, {0xFC, U'\u2714'}, // check mark
    };
    for (const auto& c : cases)
        EXPECT_EQ(wingdingsToUnicode(c.code), c.character) << std::hex << int(c.code);

    // Text stored in the Western code page reaches the face by its bytes ("…" is code 85);
    // a character beyond them, and text of other faces, are left as they are.
    EXPECT_EQ(drawableText(QStringLiteral("wingdings"), QStringLiteral("J\u2026\u2022")),
              QStringLiteral("\u263A\u2464\u277F"));
    EXPECT_EQ(drawableText(QStringLiteral("Wingdings"), QStringLiteral("\u03B1")),
              QStringLiteral("\u03B1"));
    EXPECT_EQ(drawableText(QStringLiteral("Arial"), QStringLiteral("J")), QStringLiteral("J"));

    // Every code has a glyph of its character in one of the families that draw the face, and
    // none is left to a letter of its own code.
    const QStringList families = qtFont(face("Wingdings")).families();
    ASSERT_FALSE(families.isEmpty());
    std::vector<QRawFont> raw;
    for (const QString& family : families)
        raw.push_back(QRawFont::fromFont(QFont(family)));
    for (int code = 0x21; code <= 0xFF; ++code) {
        const char32_t c = wingdingsToUnicode(static_cast<unsigned char>(code));
        EXPECT_NE(c, static_cast<char32_t>(code)) << std::hex << code;
        EXPECT_TRUE(std::any_of(raw.begin(), raw.end(),
                                [&](const QRawFont& r) { return r.supportsCharacter(c); }))
            << std::hex << code << " -> " << static_cast<unsigned>(c);
    }
}

// The hands and the circled digits take most of the em, as the face drew them.
TEST_F(Faces, PictogramsAreDrawnAtTheTextsFullSize) {
    for (int code : {0x45, 0x46, 0x47, 0x48, 0x80, 0x81, 0x8C}) { // the hands, three digits
        PictureBox box(QStringLiteral("box"));
        box.setWidth(100);
        box.setHeight(60);
        box.setBackColor(rgb(255, 255, 255));
        box.setFontSize(24); // 32 pixels per em
        box.setFontName(QStringLiteral("Wingdings"));
        box.setCurrentX(150);
        box.print(QString(QChar(code))); // Latin-1 stands for the byte
        const QRect ink = inkBounds(box.image(), box.image().rect());
        EXPECT_GE(std::max(ink.width(), ink.height()), 26) << std::hex << code;
    }
}

// "POINT" and "FLECHE" print in the symbol face at the pen without correcting it: their
// baseline is the symbol face's ascent below the pen, as the text around them is its face's.
TEST_F(Faces, SymbolCharactersShareTheLineOfTheTextAroundThem) {
    const QByteArray markup = "##SI12\r\n##POX010\r\nx\r\n##POX040\r\n##POINT\r\n##POX080\r\n"
                              "##FLECHE\r\n##POX140\r\nx\xc2\xb6\r\n";
    const QImage page = drawMarkup(markup);
    ASSERT_FALSE(page.isNull());
    const QFont arial = qtFont(face("Arial", 12));
    const QFont symbol = qtFont(face("Symbol", 12));
    const struct {
        int from, to;
        QFont font;
        QString text;
    } runs[] = {{10, 40, arial, QStringLiteral("x")},
                {40, 80, symbol, QString(QChar(0xB7))},
                {80, 140, symbol, QString(QChar(0xBE)) + QChar(0xAE)},
                {140, 180, arial, QStringLiteral("x")}};
    std::vector<int> baselines;
    for (const auto& r : runs) {
        const QRect ink = inkBounds(page, QRect(r.from, 0, r.to - r.from, page.height()));
        ASSERT_FALSE(ink.isEmpty()) << r.from;
        baselines.push_back(ink.bottom() - inkBelowBaseline(r.font, r.text));
    }
    for (size_t i = 1; i < baselines.size(); ++i)
        EXPECT_LE(std::abs(baselines[i] - baselines[0]), 1)
            << "run " << i << " at " << baselines[i] << ", the text at " << baselines[0];
}
