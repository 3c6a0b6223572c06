// Metafiles as other programs write them (a clip region, text in named faces, both) on the
// main window, one after another on two pages: each draws, and the window goes on drawing
// text after them.
#include "viewer_fixture.h"

#include "platform/forms/picture_box.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::test;

namespace {

const QString kImages = QStringLiteral(ZORV_SOURCE_DIR "/tests/renderer/cases/images/program/");
const char* const kFiles[] = {"cadre.emf", "legende.emf", "legende-cadre.emf"};

int darkPixels(const QImage& image, QRect zone) {
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (image.pixelColor(x, y).lightness() < 128) ++n;
    return n;
}

TEST(MetafilePages, DrawOneAfterAnotherAndTextGoesOn) {
    Viewer v;
    std::string pictures;
    for (const char* f : kFiles) {
        ASSERT_TRUE(QFile::copy(kImages + QLatin1String(f), v.folder() + QLatin1String(f)));
        pictures += std::string("##IXA") + f + "\r\n";
    }
    v.course({{"1", "1", markupOf({"Accueil¶"})},
              {"2", "2", pictures + markupOf({"Texte après les images¶"})},
              {"3", "3", pictures},
              {"4", "4", markupOf({"##FONT05", "Du texte encore¶"})}});
    ASSERT_EQ(v.start(), std::nullopt);
    for (int page : {2, 3, 4}) {
        SCOPED_TRACE(page);
        QString code = QStringLiteral("PAG%1").arg(page, 3, 10, QLatin1Char('0'));
        v.window().SuivreLien(code);
        const QImage drawn = v.window().PictureTEXTE->image().convertToFormat(QImage::Format_RGB32);
        if (page == 4) {
            EXPECT_GT(darkPixels(drawn, QRect(0, 0, 300, 20)), 100);
            continue;
        }
        ASSERT_GE(drawn.height(), 120);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(kFiles[i]);
            const int top = 40 * i; // 80 x 40 pixels each, one under the other
            if (i != 1) {
                // The blue box (Qt's SVG renderer draws it whole: it does not clip).
                EXPECT_GT(drawn.pixelColor(40, top + 12).blue(), 100);
                EXPECT_LT(drawn.pixelColor(40, top + 12).red(), 60);
            } else {
                // Both lines of text, as characters and as glyph numbers.
                EXPECT_GT(darkPixels(drawn, QRect(0, top, 80, 20)), 20);
                EXPECT_GT(darkPixels(drawn, QRect(0, top + 20, 80, 20)), 10);
            }
        }
        if (page == 2) {
            ASSERT_GT(drawn.height(), 130);
            EXPECT_GT(darkPixels(drawn, QRect(0, 120, 300, drawn.height() - 120)), 100);
        }
    }
}

} // namespace
