// The test window's own pictures: each at its size, the seven smileys all different.
#include "selftest/pictures.h"

#include <gtest/gtest.h>

#include <set>

namespace zorv {
namespace {

// Whether the picture draws something in its middle: a picture left blank fails.
bool drawn(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) return true;
    return false;
}

TEST(TestPictures, SizesAndContent) {
    const struct {
        const char* name;
        QImage image;
        int size;
    } pictures[] = {
        {"marker", markerDesignPicture(), 32},
        {"smiling", popupFacePicture(false), 32},
        {"winking", popupFacePicture(true), 32},
        {"tick", correctionMarkPicture(true), 16},
        {"empty", correctionMarkPicture(false), 16},
        {"previous", arrowPicture(false), 32},
        {"next", arrowPicture(true), 32},
        {"validate", validatePicture(), 32},
        {"close", closePicture(), 32},
        {"calculator", calculatorPicture(), 32},
        {"video", videoPicture(), 32},
        {"book", bookPicture(), 16},
    };
    for (const auto& p : pictures) {
        EXPECT_EQ(p.image.size(), QSize(p.size, p.size)) << p.name;
        EXPECT_TRUE(drawn(p.image)) << p.name;
    }
    EXPECT_NE(popupFacePicture(false), popupFacePicture(true));
    EXPECT_NE(correctionMarkPicture(false), correctionMarkPicture(true));
    EXPECT_NE(arrowPicture(false), arrowPicture(true));
}

TEST(TestPictures, SevenDifferentSmileys) {
    std::set<QByteArray> seen;
    for (int k = 1; k <= 7; ++k) {
        const QImage face = smileyPicture(k);
        ASSERT_EQ(face.size(), QSize(32, 32)) << k;
        seen.insert(QByteArray(reinterpret_cast<const char*>(face.constBits()),
                               static_cast<qsizetype>(face.sizeInBytes())));
    }
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_TRUE(smileyPicture(0).isNull());
    EXPECT_TRUE(smileyPicture(8).isNull());
}

} // namespace
} // namespace zorv
