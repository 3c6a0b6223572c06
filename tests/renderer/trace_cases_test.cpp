// Reference traces: every cases/NAME.markup is rendered on the recording surface and its trace
// compared with cases/NAME.trace. A case named NAME.print.markup renders as printing does, one
// named NAME.question.markup as the test window draws a question. The pictures the cases name
// are in cases/images/. On a mismatch the actual trace is written beside the expected one as
// NAME.actual.trace.
#include "reference_cases.h"
#include "trace_images.h"
#include "trace_run.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using zorv::test::readFile;

const QString kCases = QStringLiteral(ZORV_SOURCE_DIR "/tests/renderer/cases");

class TraceCase : public testing::TestWithParam<std::string> {};

TEST_P(TraceCase, MatchesReference) {
    const QString name = QString::fromStdString(GetParam());
    const QString base = kCases + QLatin1Char('/') + name;
    zorv::TraceOptions options;
    options.printing = name.endsWith(QLatin1String(".print"));
    options.question = name.endsWith(QLatin1String(".question"));
    // Pictures come from images/: program/ plays the program folder, drives/X/ drive X.
    options.programFolder = kCases + QStringLiteral("/images/program/");
    options.drives = zorv::drivesInFolder(kCases + QStringLiteral("/images/drives"));
    const QByteArray actual = zorv::traceMarkup(readFile(base + ".markup"), options).toUtf8();
    EXPECT_TRUE(zorv::test::matchesReference(actual, base + ".trace", base + ".actual.trace"));
}

INSTANTIATE_TEST_SUITE_P(Cases, TraceCase,
                         testing::ValuesIn(zorv::test::caseNames(kCases,
                                                                 QStringLiteral(".markup"))),
                         zorv::test::caseTestName);

} // namespace
