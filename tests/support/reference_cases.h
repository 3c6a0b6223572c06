#pragma once
// What the reference-file tests share (the page traces, the scripts): cases discovered from
// the files of a folder, and an output compared with the expected one beside it, the actual
// output written next to it when they differ.
#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorv::test {

// The names of the files of `folder` ending with `suffix`, without it, in name order.
std::vector<std::string> caseNames(const QString& folder, const QString& suffix);

// The file's bytes; empty when it cannot be read.
QByteArray readFile(const QString& path);

// Passes when `actual` equals the file `expectedPath`, removing what a failed run left at
// `actualPath`; otherwise writes `actual` there and fails, showing it.
testing::AssertionResult matchesReference(const QByteArray& actual, const QString& expectedPath,
                                          const QString& actualPath);

// A case name as a test name: letters and digits, "_" for the rest.
std::string caseTestName(const testing::TestParamInfo<std::string>& info);

} // namespace zorv::test
