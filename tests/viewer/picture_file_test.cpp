// Picture files: every format the course may hold is read at its own size, and a damaged
// file, or one of another format than its name says, gives no picture at all.
#include "platform/forms/picture_file.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zorv;

namespace {

const QString kImages = QStringLiteral(ZORV_SOURCE_DIR "/tests/renderer/cases/images/program/");

QByteArray read(const QString& name) {
    QFile f(kImages + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class PictureFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "picture_file_test";
        static char* argv[] = {name, nullptr};
        if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
    }
};

TEST_F(PictureFiles, EveryFormatAtItsOwnSize) {
    struct Case {
        const char* name;
        PictureFormat format;
        QSize size;
    };
    const Case cas[] = {
        {"photo.jpg", PictureFormat::Jpeg, {40, 20}}, {"courbe.gif", PictureFormat::Gif, {16, 16}},
        {"Schema.bmp", PictureFormat::Bmp, {24, 12}}, {"icone.ico", PictureFormat::Icon, {32, 32}},
        {"boite.wmf", PictureFormat::Wmf, {40, 20}},  {"boite.emf", PictureFormat::Emf, {40, 20}},
    };
    for (const Case& c : cas) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pictureFormat(read(QLatin1String(c.name))), c.format);
        const QImage image = readPicture(kImages + QLatin1String(c.name));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), c.size);
    }
}

TEST_F(PictureFiles, MetafilesDrawWhatTheySay) {
    // A blue box with a red ellipse in its middle.
    for (const char* name : {"boite.wmf", "boite.emf"}) {
        SCOPED_TRACE(name);
        const QImage image =
            readPicture(kImages + QLatin1String(name)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(image.isNull());
        const QColor coin = image.pixelColor(2, 2);
        const QColor centre = image.pixelColor(20, 10);
        EXPECT_GT(coin.blue(), 100);
        EXPECT_LT(coin.red(), 60);
        EXPECT_GT(centre.red(), 200);
        EXPECT_LT(centre.blue(), 60);
    }
}

TEST_F(PictureFiles, DamagedOrMisnamedFilesGiveNoPicture) {
    for (const char* name : {"coupe.gif", "coupe.jpg", "coupe.bmp", "texte.jpg", "png.gif"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(readPicture(kImages + QLatin1String(name)).isNull());
    }
    EXPECT_TRUE(readPicture(kImages + QStringLiteral("absent.gif")).isNull());
    EXPECT_TRUE(readPicture(kImages).isNull()); // a folder
}

TEST_F(PictureFiles, EveryCutOfAPictureIsRefusedOrReadWhole) {
    // Cut anywhere, a file is either refused or (cut only in trailing padding) read whole;
    // the readers never show half a picture, and never crash.
    for (const char* name :
         {"photo.jpg", "courbe.gif", "Schema.bmp", "icone.ico", "boite.wmf", "boite.emf"}) {
        SCOPED_TRACE(name);
        const QByteArray wholeNumber = read(QLatin1String(name));
        const QImage attendue = decodePicture(wholeNumber);
        for (qsizetype n = 0; n < wholeNumber.size();
             n += std::max<qsizetype>(1, wholeNumber.size() / 97)) {
            const QImage coupee = decodePicture(wholeNumber.left(n));
            if (!coupee.isNull()) {
                EXPECT_EQ(coupee, attendue) << "cut at " << n;
            }
        }
    }
}

} // namespace
