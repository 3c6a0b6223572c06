#include "platform/system/ansi_text.h"
#include "platform/system/program_end.h"
#include "platform/system/record_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using zorv::RecordFile;

namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

TEST(RecordFile, LaysOutCountTextAndZeroFiller) {
    QTemporaryDir dir;
    const QString path = dir.filePath("TEMPQZ.TMP");
    RecordFile file(path);
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.write(2, QStringLiteral("démo")));
    file.close();

    QByteArray bytes = bytesOf(path);
    ASSERT_EQ(bytes.size(), 256); // record 1 left as a gap of zeros
    EXPECT_EQ(bytes.left(128), QByteArray(128, '\0'));
    EXPECT_EQ(bytes.mid(128, 2), QByteArray("\x04\x00", 2));
    EXPECT_EQ(bytes.mid(130, 4), QByteArray("d\xE9mo"));
    EXPECT_EQ(bytes.mid(134), QByteArray(122, '\0'));
}

TEST(RecordFile, ReadsBackAndLeavesOtherRecordsAlone) {
    QTemporaryDir dir;
    const QString path = dir.filePath("f.tmp");
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        QByteArray rec(128, 'x'); // a foreign record 1 ...
        rec[0] = 3;
        rec[1] = 0;
        f.write(rec);
        QByteArray rec2(128, 'y'); // ... and a record 2 whose count is beyond the record
        rec2[0] = char(200);
        rec2[1] = 0;
        f.write(rec2);
    }
    RecordFile file(path);
    ASSERT_TRUE(file.open());
    QString text;
    ASSERT_TRUE(file.read(1, text));
    EXPECT_EQ(text, QStringLiteral("xxx"));
    ASSERT_TRUE(file.read(2, text));
    EXPECT_EQ(text, QString(126, u'y'));
    ASSERT_TRUE(file.read(40, text)); // beyond the end
    EXPECT_EQ(text, QString());

    ASSERT_TRUE(file.write(3, QStringLiteral("NON")));
    ASSERT_TRUE(file.read(3, text));
    EXPECT_EQ(text, QStringLiteral("NON"));
    file.close();
    QByteArray bytes = bytesOf(path);
    EXPECT_EQ(bytes.size(), 384);
    EXPECT_EQ(bytes.mid(3, 125), QByteArray(125, 'x')); // filler of record 1 kept
}

TEST(RecordFile, CutsTextToTheRecordAndRefusesRecordZero) {
    QTemporaryDir dir;
    RecordFile file(dir.filePath("f.tmp"));
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.write(1, QString(200, u'a')));
    QString text;
    ASSERT_TRUE(file.read(1, text));
    EXPECT_EQ(text.size(), 126);
    EXPECT_FALSE(file.write(0, QStringLiteral("x")));
    file.close();
    EXPECT_FALSE(file.write(1, QStringLiteral("x")));
}

TEST(RecordFile, OpenFailsInAMissingFolder) {
    QTemporaryDir dir;
    RecordFile file(dir.filePath("absent/f.tmp"));
    EXPECT_FALSE(file.open());
    QString text = QStringLiteral("old");
    EXPECT_FALSE(file.read(1, text));
}

TEST(RecordFile, OnlyARegularFileAndNeverThroughALink) {
    QTemporaryDir dir;
    const QString target = dir.filePath("target");
    {
        QFile t(target);
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        t.write("keep me");
    }
    const std::string folder = QFile::encodeName(dir.path()).toStdString();
    ASSERT_EQ(::symlink("target", (folder + "/link").c_str()), 0);
    ASSERT_EQ(::symlink("nowhere", (folder + "/dangling").c_str()), 0);
    ASSERT_EQ(::mkfifo((folder + "/fifo").c_str(), 0644), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    for (const char* name : {"link", "dangling", "fifo", "folder"}) {
        SCOPED_TRACE(name);
        RecordFile file(dir.filePath(name));
        EXPECT_FALSE(file.open());
        EXPECT_FALSE(file.write(1, QStringLiteral("NON")));
        QString text = QStringLiteral("old");
        EXPECT_FALSE(file.read(1, text));
        EXPECT_TRUE(text.isEmpty());
    }
    EXPECT_EQ(bytesOf(target), QByteArray("keep me"));
    EXPECT_FALSE(QFile::exists(dir.filePath("nowhere")));

    // A new file is readable by all, writable by its owner.
    const mode_t before = ::umask(0);
    RecordFile fresh(dir.filePath("fresh"));
    const bool opened = fresh.open();
    ::umask(before);
    ASSERT_TRUE(opened);
    struct stat st {};
    ASSERT_EQ(::stat((folder + "/fresh").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST(AnsiText, RoundTripsTheCodePageAndMarksTheRest) {
    const QString text = QStringLiteral("élève € œ … ’");
    EXPECT_EQ(zorv::fromAnsi(zorv::toAnsi(text)), text);
    EXPECT_EQ(zorv::toAnsi(QStringLiteral("€")), QByteArray("\x80"));
    EXPECT_EQ(zorv::toAnsi(QStringLiteral("Ω")), QByteArray("?"));
}

TEST(ProcessEnd, LeavesTheProcessWithTheStatus) {
    EXPECT_EXIT(zorv::ProcessEnd().end(1), ::testing::ExitedWithCode(1), "");
}
