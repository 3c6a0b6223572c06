// The picture and video locators over temporary folders that play the program folder and the
// drives: which folder wins, the box that asks for the disc, and how names are matched.
#include "platform/recording/answers.h"
#include "platform/recording/recorded.h"
#include "platform/system/drives.h"
#include "viewer/disc_search.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace zorv;

namespace {

// Answers the disc box from a script; `beforeAnswer` runs before each answer (the pupil inserting
// the disc while the box is up).
class Boxes : public MessageBoxes {
public:
    int show(const QString& text, int style, const QString& title) override {
        views.push_back({text, style, title});
        if (beforeAnswer) beforeAnswer(static_cast<int>(views.size()));
        if (answers.empty()) return msg::AnswerCancel;
        const int r = answers.front();
        answers.pop_front();
        return r;
    }
    std::vector<ScriptedMessageBoxes::Shown> views;
    std::deque<int> answers;
    std::function<void(int)> beforeAnswer;
};

class Locators : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        program = root.path() + QStringLiteral("/programme/");
        QDir().mkpath(program);
        for (char l : {'C', 'D', 'E', 'F'}) {
            const QString r = root.path() + QStringLiteral("/lecteur") + QChar(l);
            QDir().mkpath(r);
            drives.edit().set(l, r);
        }
        disk.drives = &drives;
        disk.beep = &beep;
    }

    // Creates a file under a drive root (letter) or the program folder (0).
    QString set(char letter, const QString& path) {
        const QString base = letter ? drives.table().root(letter) + u'/' : program;
        const QString fullPath = base + path;
        QDir().mkpath(QFileInfo(fullPath).path());
        QFile f(fullPath);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        return fullPath;
    }
    QString dataFile(QString name) {
        findDataFile(name, program, disk, boxes);
        return name;
    }
    QString video(QString name) {
        findVideoFile(name, videoFolder, disk, boxes);
        return name;
    }

    QTemporaryDir root;
    QString program;
    FixedDrives drives;
    CountedBeep beep;
    DiskAccess disk;
    Boxes boxes;
    QString videoFolder = QStringLiteral("avant");
};

TEST_F(Locators, ProgramFolderComesBeforeTheDiscAndDropsTheFolderPart) {
    const QString ici = set(0, QStringLiteral("photo.jpg"));
    set('F', QStringLiteral("ZORVDATA/photo.jpg"));
    EXPECT_EQ(dataFile(QStringLiteral("photo.jpg")), ici);
    EXPECT_EQ(dataFile(QStringLiteral("cours\\chapitre 1\\photo.jpg")), ici);
    EXPECT_EQ(dataFile(QStringLiteral("C:\\photo.jpg")), ici);
    EXPECT_TRUE(boxes.views.empty());
}

TEST_F(Locators, DrivesAreProbedFromZDownAndTheFirstHitWins) {
    set('D', QStringLiteral("ZORVDATA/schema1.gif"));
    const QString onF = set('F', QStringLiteral("ZORVDATA/schema1.gif"));
    set('C', QStringLiteral("ZORVDATA/autre.gif"));
    EXPECT_EQ(dataFile(QStringLiteral("schema1.gif")), onF);
    // A drive without the picture folder, or whose folder lacks the file, is passed over.
    EXPECT_EQ(dataFile(QStringLiteral("autre.gif")),
              drives.table().root('C') + QStringLiteral("/ZORVDATA/autre.gif"));
    EXPECT_TRUE(boxes.views.empty());
}

TEST_F(Locators, NamesMatchWhateverTheirLetterCase) {
    const QString disk = set('E', QStringLiteral("ZorvData/SCHEMA1.GIF"));
    const QString ici = set(0, QStringLiteral("Photo.JPG"));
    EXPECT_EQ(dataFile(QStringLiteral("schema1.gif")), disk);
    EXPECT_EQ(dataFile(QStringLiteral("PHOTO.jpg")), ici);
    // Windows drops trailing blanks and dots from a name; so do we.
    EXPECT_EQ(dataFile(QStringLiteral("photo.jpg  ")), ici);
    // The exact name wins over a case variant beside it.
    const QString exact = set(0, QStringLiteral("photo.jpg"));
    EXPECT_EQ(dataFile(QStringLiteral("photo.jpg")), exact);
}

TEST_F(Locators, BlankNamesAreLeftAsTheyAre) {
    for (const QString& name : {QString(), QStringLiteral("   ")})
        EXPECT_EQ(dataFile(name), name);
    EXPECT_EQ(video(QStringLiteral(" ")), QStringLiteral(" "));
    EXPECT_TRUE(boxes.views.empty());
    EXPECT_EQ(beep.count, 0);
}

TEST_F(Locators, CancelEmptiesTheNameAndBeeps) {
    boxes.answers = {msg::AnswerCancel};
    EXPECT_EQ(dataFile(QStringLiteral("absent.gif")), QString());
    ASSERT_EQ(boxes.views.size(), 1u);
    EXPECT_EQ(boxes.views[0].text,
              QStringLiteral(
                  "Veuillez introduire le CD-ROM « RUVIDURI CHIMIE ORBANE » dans le lecteur."));
    EXPECT_EQ(boxes.views[0].title, QStringLiteral("CD-ROM absent"));
    EXPECT_EQ(boxes.views[0].style, msg::RetryCancel | msg::Exclamation);
    EXPECT_EQ(beep.count, 1);
}

TEST_F(Locators, RetryScansAgainUntilTheDiscIsThere) {
    QString inserted;
    boxes.answers = {msg::AnswerRetry, msg::AnswerRetry};
    boxes.beforeAnswer = [&](int call) {
        if (call == 2) inserted = set('E', QStringLiteral("ZORVDATA/photo.jpg"));
    };
    EXPECT_EQ(dataFile(QStringLiteral("photo.jpg")), inserted);
    EXPECT_EQ(boxes.views.size(), 2u);
    EXPECT_EQ(beep.count, 0);
}

TEST_F(Locators, ADiscMountedWhileTheBoxIsUpIsSeen) {
    // The drive table itself is read again for the new scan.
    QTemporaryDir cd;
    QDir().mkpath(cd.path() + QStringLiteral("/zorvdata"));
    QFile f(cd.path() + QStringLiteral("/zorvdata/photo.jpg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    boxes.answers = {msg::AnswerRetry};
    boxes.beforeAnswer = [&](int) { drives.edit().set('R', cd.path()); };
    EXPECT_EQ(dataFile(QStringLiteral("photo.jpg")), f.fileName());
}

TEST_F(Locators, NamesThatWouldLeaveTheFolderOrAreNoFilesAreNotFound) {
    set(0, QStringLiteral("sous/photo.jpg"));
    set(0, QStringLiteral(".cache.gif"));
    QDir().mkpath(program + QStringLiteral("dossier.gif"));
    // Beside the folders the lookups start from, where ".." would lead.
    QFile(root.path() + QStringLiteral("/photo.jpg")).open(QIODevice::WriteOnly);
    set('F', QStringLiteral("photo.jpg"));
    QDir().mkpath(drives.table().root('F') + QStringLiteral("/ZORVDATA"));
    const QStringList names{QStringLiteral("sous/photo.jpg"),
                            QStringLiteral("../photo.jpg"),
                            QStringLiteral(".."),
                            QStringLiteral("..\\.."),
                            QStringLiteral(".cache.gif"),
                            QStringLiteral("dossier.gif"),
                            QStringLiteral("sous\\"),
                            QStringLiteral("*.jpg")};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        boxes.views.clear();
        EXPECT_EQ(dataFile(name), QString());
        EXPECT_EQ(boxes.views.size(), 1u);
    }
    EXPECT_EQ(beep.count, names.size());
}

TEST_F(Locators, VideosComeFromTheDiscOnlyAndTheirFolderIsRemembered) {
    set(0, QStringLiteral("film.avi"));
    const QString onD = set('D', QStringLiteral("zorvv/FILM.AVI"));
    EXPECT_EQ(video(QStringLiteral("videos\\film.avi")), onD);
    EXPECT_EQ(videoFolder, drives.table().root('D') + QStringLiteral("/zorvv/"));
    // A later failure keeps the folder of the last hit.
    boxes.answers = {msg::AnswerCancel};
    EXPECT_EQ(video(QStringLiteral("autre.avi")), QString());
    EXPECT_EQ(videoFolder, drives.table().root('D') + QStringLiteral("/zorvv/"));
    EXPECT_EQ(beep.count, 1);
}

TEST(DriveTable, MountsGiveRemovableMediaTheFirstLetters) {
    const QByteArray mountinfo =
        "22 28 0:21 / /proc rw - proc proc rw\n"
        "28 1 254:0 / / rw,relatime - ext4 /dev/vda rw\n"
        "29 28 0:26 / /tmp rw - tmpfs tmpfs rw\n"
        "30 28 8:1 / /boot/efi rw - vfat /dev/sda1 rw\n"
        "31 28 8:2 / /home rw shared:1 - ext4 /dev/sda2 rw\n"
        "32 28 11:0 / /media/eleve/RUVIDURI\\040CHIMIE ro shared:5 - iso9660 /dev/sr0 ro\n"
        "33 28 7:0 / /srv/images/cours ro - udf /dev/loop0 ro\n"
        "34 28 8:17 / /run/media/eleve/CLE rw - vfat /dev/sdb1 rw\n"
        "35 28 0:40 / /run/user/1000 rw - tmpfs tmpfs rw\n"
        "36 28 7:1 / /snap/core/1 ro - squashfs /dev/loop1 ro\n"
        "37 28 254:0 / /home rw - ext4 /dev/vda rw\n"
        "garbage\n";
    const DriveTable t = mountTable(mountinfo);
    EXPECT_EQ(t.root('Z'), QStringLiteral("/media/eleve/RUVIDURI CHIMIE"));
    EXPECT_EQ(t.root('Y'), QStringLiteral("/srv/images/cours"));
    EXPECT_EQ(t.root('X'), QStringLiteral("/run/media/eleve/CLE"));
    EXPECT_EQ(t.root('W'), QStringLiteral("/"));
    EXPECT_EQ(t.root('V'), QStringLiteral("/home"));
    EXPECT_EQ(t.root('U'), QString());
    EXPECT_EQ(t.root('a'), QString());
}

TEST(DriveTable, NoMoreThanTwentySixDrives) {
    QByteArray mountinfo;
    for (int i = 0; i < 30; ++i)
        mountinfo += "1 1 8:1 / /mnt/d" + QByteArray::number(i) + " rw - ext4 /dev/x rw\n";
    const DriveTable t = mountTable(mountinfo);
    EXPECT_EQ(t.root('Z'), QStringLiteral("/mnt/d0"));
    EXPECT_EQ(t.root('A'), QStringLiteral("/mnt/d25"));
}

} // namespace
