#include "calculator/key_pictures.h"

#include "application.h"

#include <gtest/gtest.h>

#include <QRect>

using namespace zorv;

namespace {

// The box around the pixels that are not transparent.
QRect inkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 64) box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST(KeyPictures, EachImageKeyDrawsItsOwnPictureInsideTheKey) {
    test::ensureApplication();
    std::vector<QImage> drawn;
    for (const KeyInfo& k : keyTable()) {
        const QImage image = keyPicture(k.picture, k.width, k.height);
        if (k.picture == KeyPicture::None) {
            EXPECT_TRUE(image.isNull()) << k.name;
            continue;
        }
        ASSERT_FALSE(image.isNull()) << k.name;
        EXPECT_EQ(image.size(), QSize(k.width - 4, k.height - 4)) << k.name;
        // Written out whole: some ink, none of it cut at an edge.
        const QRect ink = inkBox(image);
        EXPECT_GE(ink.width(), 8) << k.name;
        EXPECT_GE(ink.height(), 8) << k.name;
        EXPECT_TRUE(image.rect().adjusted(1, 1, -1, -1).contains(ink))
            << k.name << " ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x"
            << ink.height();
        for (const QImage& other : drawn)
            EXPECT_NE(image.convertToFormat(QImage::Format_ARGB32),
                      other.convertToFormat(QImage::Format_ARGB32).scaled(image.size()))
                << k.name;
        drawn.push_back(image);
    }
    EXPECT_EQ(drawn.size(), 4u);
}

TEST(KeyPictures, PointerAndIcon) {
    test::ensureApplication();
    const QImage pointer = keyPointerImage();
    EXPECT_EQ(pointer.size(), QSize(32, 32));
    EXPECT_GT(qAlpha(pointer.pixel(1, 1)), 128); // the arrow's tip is the hot spot
    EXPECT_EQ(keyPointer().hotSpot(), QPoint(1, 1));
    EXPECT_EQ(qAlpha(pointer.pixel(31, 0)), 0);
    const QIcon icon = calculatorIcon();
    EXPECT_EQ(icon.availableSizes().size(), 2);
}
