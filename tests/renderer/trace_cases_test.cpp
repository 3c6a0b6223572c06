// Reference traces: every cases/NAME.markup is rendered on the recording surface and its trace
// compared with cases/NAME.trace. A case named NAME.print.markup renders as printing does. The
// pictures the cases name are in cases/images/. On a mismatch the actual trace is written
// beside the expected one as NAME.actual.trace.
#include "trace_images.h"
#include "trace_run.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString kCases = QStringLiteral(ZORV_SOURCE_DIR "/tests/renderer/cases");

std::vector<std::string> caseNames() {
    std::vector<std::string> names;
    const QStringList files =
        QDir(kCases).entryList({QStringLiteral("*.markup")}, QDir::Files, QDir::Name);
    for (const QString& f : files)
        names.push_back(f.chopped(7).toStdString());
    return names;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class TraceCase : public testing::TestWithParam<std::string> {};

TEST_P(TraceCase, MatchesReference) {
    const QString name = QString::fromStdString(GetParam());
    const QString base = kCases + QLatin1Char('/') + name;
    zorv::TraceOptions options;
    options.printing = name.endsWith(QLatin1String(".print"));
    // Pictures come from images/: program/ plays the program folder, drives/X/ drive X.
    options.programFolder = kCases + QStringLiteral("/images/program/");
    options.drives = zorv::drivesInFolder(kCases + QStringLiteral("/images/drives"));
    const QByteArray actual = zorv::traceMarkup(readAll(base + ".markup"), options).toUtf8();
    const QString expectedPath = base + ".trace";
    const QString actualPath = base + ".actual.trace";
    const QByteArray expected = readAll(expectedPath);
    if (actual == expected) {
        QFile::remove(actualPath);
        return;
    }
    QFile out(actualPath);
    if (out.open(QIODevice::WriteOnly)) out.write(actual);
    ADD_FAILURE() << "trace differs from " << expectedPath.toStdString() << "; actual written to "
                  << actualPath.toStdString() << "\n--- actual ---\n"
                  << actual.toStdString();
}

std::string testName(const testing::TestParamInfo<std::string>& info) {
    std::string n = info.param;
    for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Cases, TraceCase, testing::ValuesIn(caseNames()), testName);

} // namespace
