// The pictures of the top bar's thirteen buttons: one drawing each, drawn at the device's
// resolution rather than enlarged, greyed on a disabled button, and as the reference picture
// shows them.
//
// ZORV_UPDATE_REFERENCE=1 writes the reference anew from this run.
#include "application.h"
#include "picture_compare.h"
#include "viewer/pictograms.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace zorv;

namespace {

const char* const kButtons[] = {"Command2",  "command5",       "command6",  "command4", "avant",
                                "apres",     "CommandIMPRIME", "Command12", "Command8", "Command3",
                                "Command10", "Command13",      "Command14"};

const QString kReference =
    QStringLiteral(ZORV_SOURCE_DIR "/tests/viewer/fixtures/bar_pictures.png");

QImage at(const QIcon& icon, int size, qreal ratio, QIcon::Mode mode = QIcon::Normal) {
    const QPixmap p = icon.pixmap(QSize(size, size), ratio, mode);
    EXPECT_EQ(p.devicePixelRatio(), ratio);
    return p.toImage().convertToFormat(QImage::Format_ARGB32);
}

int opaquePixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 128;
    return n;
}

} // namespace

TEST(BarPictures, EachButtonHasADrawingOfItsOwn) {
    test::ensureApplication();
    std::vector<QImage> drawn;
    for (const char* name : kButtons) {
        SCOPED_TRACE(name);
        const QImage image = at(barPicture(QString::fromLatin1(name)), 20, 1);
        ASSERT_EQ(image.size(), QSize(20, 20));
        EXPECT_GT(opaquePixels(image), 40);
        for (const QImage& other : drawn)
            EXPECT_GT(test::comparePictures(image, other).share, 0.05);
        drawn.push_back(image);
    }
    EXPECT_TRUE(barPicture(QStringLiteral("Command99")).isNull());
}

TEST(BarPictures, DrawnAtTheDevicePixelRatio) {
    test::ensureApplication();
    for (const char* name : kButtons) {
        SCOPED_TRACE(name);
        const QIcon icon = barPicture(QString::fromLatin1(name));
        for (qreal ratio : {1.25, 2.0, 3.0}) {
            const QImage fine = at(icon, 20, ratio);
            const int device = qRound(20 * ratio);
            ASSERT_EQ(fine.size(), QSize(device, device));
            // The same as the drawing made at that many pixels: drawn there, not enlarged.
            EXPECT_EQ(fine, at(icon, device, 1));
        }
        const QImage twice = at(icon, 20, 2);
        const QImage enlarged = at(icon, 20, 1).scaled(40, 40);
        EXPECT_GT(test::comparePictures(twice, enlarged, 32).share, 0.02);
    }
}

TEST(BarPictures, DisabledButtonsShowTheirDrawingGreyed) {
    test::ensureApplication();
    const QImage greyed = at(barPicture(QStringLiteral("avant")), 20, 2, QIcon::Disabled);
    ASSERT_GT(opaquePixels(at(barPicture(QStringLiteral("avant")), 20, 2)), 0);
    bool drawn = false;
    for (int y = 0; y < greyed.height(); ++y)
        for (int x = 0; x < greyed.width(); ++x) {
            const QRgb c = greyed.pixel(x, y);
            if (qAlpha(c) == 0) continue;
            drawn = true;
            EXPECT_EQ(qRed(c), qGreen(c));
            EXPECT_EQ(qGreen(c), qBlue(c));
            EXPECT_LE(qAlpha(c), 128);
        }
    EXPECT_TRUE(drawn);
}

// The thirteen side by side, as the bar shows them, at ratios 1 and 2.
TEST(BarPictures, LookAsTheReferenceShowsThem) {
    test::ensureApplication();
    QImage strip(13 * 44, 64, QImage::Format_ARGB32);
    strip.fill(QColor(240, 240, 240));
    {
        QPainter p(&strip);
        int i = 0;
        for (const char* name : kButtons) {
            const QIcon icon = barPicture(QString::fromLatin1(name));
            QImage fine = at(icon, 20, 2);
            fine.setDevicePixelRatio(1); // its pixels one for one
            p.drawImage(QPoint(i * 44 + 12, 2), at(icon, 20, 1));
            p.drawImage(QPoint(i * 44 + 2, 22), fine);
            ++i;
        }
    }
    if (qEnvironmentVariableIsSet("ZORV_UPDATE_REFERENCE")) {
        ASSERT_TRUE(strip.save(kReference));
        GTEST_SKIP() << "reference written: " << kReference.toStdString();
    }
    const QImage reference(kReference);
    ASSERT_FALSE(reference.isNull()) << "no reference; run with ZORV_UPDATE_REFERENCE=1";
    EXPECT_TRUE(test::looksLike(strip, reference.convertToFormat(QImage::Format_ARGB32), 0.002,
                                QStringLiteral(ZORV_BINARY_DIR "/bar_pictures.actual.png"), 24));
}
