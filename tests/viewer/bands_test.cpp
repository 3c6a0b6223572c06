// The window bands: heights, gradients of each scheme and the hover style they choose.
#include "viewer_fixture.h"

#include "platform/forms/picture_box.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::test;

TEST(Bands, EachSchemePaintsItsGradientAndChoosesTheHoverStyle) {
    struct Case {
        std::int16_t scheme;
        QColor titleTop, titleBottom, bandTop, bandBottom;
        int style;
    };
    const Case cas[] = {
        {0, {195, 225, 255}, {254, 254, 255}, {255, 255, 255}, {197, 226, 255}, 1},
        {1, {195, 255, 225}, {254, 255, 254}, {255, 255, 255}, {197, 255, 226}, 1},
        {2, {255, 225, 195}, {255, 254, 254}, {255, 255, 255}, {255, 226, 197}, 0},
        {3, {255, 255, 195}, {255, 255, 254}, {255, 255, 255}, {255, 255, 197}, 1},
        {4, {195, 255, 255}, {254, 255, 255}, {255, 255, 255}, {197, 255, 255}, 1},
    };
    Viewer v;
    Multim& m = v.window();
    for (const Case& c : cas) {
        SCOPED_TRACE(c.scheme);
        m.StyleSurvol = 7;
        std::int16_t s = c.scheme;
        m.DessinerFond(s);
        EXPECT_EQ(s, c.scheme);
        EXPECT_EQ(m.StyleSurvol, c.style);
        const QImage& titre = m.titre->image();
        const QImage& bottom = m.bastitre->image();
        ASSERT_EQ(titre.height(), 60);
        ASSERT_EQ(bottom.height(), 30);
        EXPECT_EQ(titre.width(), m.width());
        for (int x : {0, 400, titre.width() - 1}) {
            EXPECT_EQ(titre.pixelColor(x, 0), c.titleTop);
            EXPECT_EQ(titre.pixelColor(x, 59), c.titleBottom);
            EXPECT_EQ(bottom.pixelColor(x, 0), c.bandTop);
            EXPECT_EQ(bottom.pixelColor(x, 29), c.bandBottom);
        }
    }
    // g = 225 + i / 2 rounded halves to even: rows 1 to 3 are all 226.
    std::int16_t two = 2;
    m.DessinerFond(two);
    const QImage& titre = m.titre->image();
    EXPECT_EQ(titre.pixelColor(5, 1), QColor(255, 226, 196));
    EXPECT_EQ(titre.pixelColor(5, 3), QColor(255, 226, 198));
    EXPECT_EQ(titre.pixelColor(5, 4), QColor(255, 227, 199));
}

TEST(Bands, SchemeOutOfRangeOnlySizesTheStrips) {
    Viewer v;
    Multim& m = v.window();
    m.titre->setHeight(10);
    m.bastitre->setHeight(12);
    for (std::int16_t s : {std::int16_t{7}, std::int16_t{-1}}) {
        m.StyleSurvol = 5;
        m.DessinerFond(s);
        EXPECT_EQ(m.titre->height(), 60);
        EXPECT_EQ(m.bastitre->height(), 30);
        EXPECT_EQ(m.bastitre->top(), m.height() - 30); // still on the bottom edge
        EXPECT_EQ(m.titre->width(), m.bastitre->width());
        EXPECT_EQ(m.StyleSurvol, 5);
        EXPECT_EQ(m.titre->image().pixelColor(3, 3), QColor(Qt::white));
    }
}

TEST(Bands, MarkupRepaintsThemThroughTheRenderer) {
    Viewer v;
    v.course({{"1", "1", markupOf({"##DGFOND0", "Bleu¶"})}});
    ASSERT_EQ(v.start(), std::nullopt);
    Multim& m = v.window();
    EXPECT_EQ(m.StyleSurvol, 1);
    EXPECT_EQ(m.titre->image().pixelColor(10, 0), QColor(195, 225, 255));
    EXPECT_EQ(m.bastitre->image().pixelColor(10, 29), QColor(197, 226, 255));
}
