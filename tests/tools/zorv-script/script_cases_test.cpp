// The scripts over the sample course: every cases/NAME.script is run through zorv-script and
// its output compared with cases/NAME.out; a mismatch writes cases/NAME.actual.out beside it.
// A script's first line may give the tool's options, "{source}" standing for the repository:
//
//     # options: --screen 800x600 --drive D={source}/sample/disc
//
// Each case runs on its own copy of the build's program folder (the program itself left out),
// with the files of cases/NAME.files/ added, so that cases may change files there. Every file
// of the copy was last changed at noon on 1 January 2000, unless a line of the script says
// otherwise for one of them:
//
//     # file-date: zorv 2001-10-15 The run
// must end with status 2 when the expected output holds an error line, 0 otherwise.
#include "reference_cases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using zorv::test::readFile;

const QString kCases = QStringLiteral(ZORV_SOURCE_DIR "/tests/tools/zorv-script/cases");

void copyFiles(const QString& from, const QString& to, bool programs) {
    for (const QFileInfo& f : QDir(from).entryInfoList(QDir::Files)) {
        if (!programs && f.isExecutable()) continue;
        QFile::remove(to + u'/' + f.fileName()); // a case's file takes the place of the course's
        QFile::copy(f.filePath(), to + u'/' + f.fileName());
    }
}

QStringList optionsOf(const QByteArray& script) {
    const QString first = QString::fromUtf8(script.left(script.indexOf('\n')));
    const QString tag = QStringLiteral("# options:");
    if (!first.startsWith(tag)) return {};
    QString line = first.mid(tag.size());
    line.replace(QStringLiteral("{source}"), QStringLiteral(ZORV_SOURCE_DIR));
    return line.split(u' ', Qt::SkipEmptyParts);
}

// The day every copied file was last changed, and the days the script's "# file-date:" lines
// give.
void dateFiles(const QString& folder, const QByteArray& script) {
    const QDateTime fixed(QDate(2000, 1, 1), QTime(12, 0));
    auto setDate = [&](const QString& path, const QDateTime& when) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite)) << path.toStdString();
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    };
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files))
        setDate(f.filePath(), fixed);
    const QString tag = QStringLiteral("# file-date:");
    for (const QByteArray& raw : script.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (!line.startsWith(tag)) continue;
        const QStringList parts = line.mid(tag.size()).split(u' ', Qt::SkipEmptyParts);
        ASSERT_EQ(parts.size(), 2) << line.toStdString();
        const QDate day = QDate::fromString(parts[1], Qt::ISODate);
        ASSERT_TRUE(day.isValid()) << line.toStdString();
        setDate(folder + u'/' + parts[0], QDateTime(day, QTime(12, 0)));
    }
}

class ScriptCase : public testing::TestWithParam<std::string> {};

TEST_P(ScriptCase, MatchesItsOutput) {
    const QString base = kCases + u'/' + QString::fromStdString(GetParam());
    QTemporaryDir program;
    ASSERT_TRUE(program.isValid());
    copyFiles(QStringLiteral(ZORV_PROGRAM_DIR), program.path(), false);
    copyFiles(base + QStringLiteral(".files"), program.path(), true);

    const QByteArray script = readFile(base + QStringLiteral(".script"));
    dateFiles(program.path(), script);
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    run.setProcessEnvironment(env);
    run.setStandardInputFile(base + QStringLiteral(".script"));
    run.start(QStringLiteral(ZORV_SCRIPT),
              QStringList{QStringLiteral("--program"), program.path()} + optionsOf(script));
    ASSERT_TRUE(run.waitForFinished(60000)) << "zorv-script did not end";
    const QByteArray actual = run.readAllStandardOutput();
    const QByteArray expected = readFile(base + QStringLiteral(".out"));
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << run.readAllStandardError().toStdString();
    const bool errors = expected.startsWith("error line=") || expected.contains("\nerror line=");
    EXPECT_EQ(run.exitCode(), errors ? 2 : 0);
    EXPECT_TRUE(zorv::test::matchesReference(actual, base + QStringLiteral(".out"),
                                             base + QStringLiteral(".actual.out")));
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptCase,
                         testing::ValuesIn(zorv::test::caseNames(kCases,
                                                                 QStringLiteral(".script"))),
                         zorv::test::caseTestName);

} // namespace
