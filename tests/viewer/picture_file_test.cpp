// Picture files: every format the course may hold is read at its own size, and a damaged
// file, or one of another format than its name says, gives no picture at all.
#include "platform/forms/picture_cache.h"
#include "platform/forms/picture_file.h"

#include <QDateTime>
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
        const QColor corner = image.pixelColor(2, 2);
        const QColor centre = image.pixelColor(20, 10);
        EXPECT_GT(corner.blue(), 100);
        EXPECT_LT(corner.red(), 60);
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

TEST_F(PictureFiles, HeadersThatPointPastTheFileAreRefusedBeforeDecoding) {
    // Found by fuzzing: an EMF whose description, or first record, lies past the end (the
    // converter read there), one whose frame spans the 32-bit range, a BMP of 2^31 rows.
    const QString found = QStringLiteral(ZORV_SOURCE_DIR "/tests/fuzz/reproducers/pictures/");
    for (const char* name : {"emf-description-past-end", "emf-record-past-end", "bmp-endless"}) {
        SCOPED_TRACE(name);
        QFile f(found + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_FALSE(pictureWhole(f.readAll()));
    }
    QFile f(found + QStringLiteral("emf-frame-overflow"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(decodePicture(f.readAll()).isNull());
    for (const char* name :
         {"photo.jpg", "courbe.gif", "Schema.bmp", "icone.ico", "boite.wmf", "boite.emf"})
        EXPECT_TRUE(pictureWhole(read(QLatin1String(name)))) << name;
}

TEST_F(PictureFiles, EveryCutOfAPictureIsRefusedOrReadWhole) {
    // Cut anywhere, a file is either refused or (cut only in trailing padding) read whole;
    // the readers never show half a picture, and never crash.
    for (const char* name :
         {"photo.jpg", "courbe.gif", "Schema.bmp", "icone.ico", "boite.wmf", "boite.emf"}) {
        SCOPED_TRACE(name);
        const QByteArray wholeNumber = read(QLatin1String(name));
        const QImage wholePicture = decodePicture(wholeNumber);
        for (qsizetype n = 0; n < wholeNumber.size();
             n += std::max<qsizetype>(1, wholeNumber.size() / 97)) {
            const QImage cut = decodePicture(wholeNumber.left(n));
            if (!cut.isNull()) {
                EXPECT_EQ(cut, wholePicture) << "cut at " << n;
            }
        }
    }
}

// A plain picture file of one colour.
void writeBmp(const QString& path, QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path, "BMP"));
}

QDateTime changedAt(const QString& path) {
    QFile f(path);
    return f.fileTime(QFileDevice::FileModificationTime);
}

void setChangedAt(const QString& path, const QDateTime& t) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(t, QFileDevice::FileModificationTime));
}

class PictureCache : public PictureFiles {
protected:
    void SetUp() override { clearPictureCache(); }
    void TearDown() override {
        setPictureCacheLimit(64 * 1024 * 1024);
        clearPictureCache();
    }
    QTemporaryDir dir;
};

TEST_F(PictureCache, AFileIsDecodedOnceUntilItChanges) {
    const QString path = dir.filePath(QStringLiteral("p.bmp"));
    writeBmp(path, {8, 8}, Qt::red);
    EXPECT_EQ(readPicture(path).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(readPicture(path).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(pictureCacheCounts().decodes, 1);
    EXPECT_EQ(pictureCacheCounts().hits, 1);

    // Another picture of the same length: its time of change tells.
    const QDateTime first = changedAt(path);
    writeBmp(path, {8, 8}, Qt::blue);
    setChangedAt(path, first.addSecs(10));
    EXPECT_EQ(readPicture(path).pixelColor(0, 0), QColor(Qt::blue));

    // Another length at the same time of change: its length tells.
    writeBmp(path, {16, 8}, Qt::green);
    setChangedAt(path, first.addSecs(10));
    EXPECT_EQ(readPicture(path).size(), QSize(16, 8));
    EXPECT_EQ(pictureCacheCounts().decodes, 3);
}

TEST_F(PictureCache, ADamagedFileIsNeverGivenAsAPicture) {
    const QString path = dir.filePath(QStringLiteral("p.gif"));
    ASSERT_TRUE(QFile::copy(kImages + QStringLiteral("courbe.gif"), path));
    const QDateTime first = changedAt(path);
    ASSERT_FALSE(readPicture(path).isNull());

    // Cut short where the picture was: no picture, neither the old one nor half of the new.
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(kImages + QStringLiteral("coupe.gif"), path));
    setChangedAt(path, first.addSecs(10));
    EXPECT_TRUE(readPicture(path).isNull());
    EXPECT_TRUE(readPicture(path).isNull());
    EXPECT_EQ(pictureCacheCounts().decodes, 2); // the refusal is remembered

    QFile::remove(path);
    EXPECT_TRUE(readPicture(path).isNull()); // gone
}

TEST_F(PictureCache, TheBoundHolds) {
    const qsizetype one = QImage(64, 64, QImage::Format_RGB32).sizeInBytes();
    setPictureCacheLimit(3 * one + 1024);
    QStringList paths;
    for (int i = 0; i < 10; ++i) {
        paths << dir.filePath(QStringLiteral("p%1.bmp").arg(i));
        writeBmp(paths.back(), {64, 64}, QColor(i * 20, 0, 0));
        ASSERT_FALSE(readPicture(paths.back()).isNull());
        EXPECT_LE(pictureCacheCounts().bytes, 3 * one + 1024);
    }
    EXPECT_EQ(pictureCacheCounts().entries, 3);
    // The most recent are kept, the oldest were let go.
    readPicture(paths[9]);
    EXPECT_EQ(pictureCacheCounts().decodes, 10);
    readPicture(paths[0]);
    EXPECT_EQ(pictureCacheCounts().decodes, 11);
    // A picture larger than the whole bound is given, not kept.
    const QString big = dir.filePath(QStringLiteral("big.bmp"));
    writeBmp(big, {256, 256}, Qt::red);
    EXPECT_FALSE(readPicture(big).isNull());
    EXPECT_LE(pictureCacheCounts().bytes, 3 * one + 1024);
}

} // namespace
