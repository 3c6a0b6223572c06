#pragma once
// Helpers of the module, shut-down and update tests: the flag file written and read as the
// simulation programs would, and a handler run until the program ends.
#include "platform/recording/recorded.h"
#include "platform/system/record_file.h"
#include "viewer/flags.h"

#include <gtest/gtest.h>

#include <optional>

namespace zorv::test {

inline void setFlag(const QString& folder, int record, const QString& text) {
    RecordFile f(flagsPath(folder));
    ASSERT_TRUE(f.open());
    ASSERT_TRUE(f.write(record, text));
}

// "unread" when the file cannot be opened.
inline QString flag(const QString& folder, int record) {
    RecordFile f(flagsPath(folder));
    QString text = QStringLiteral("unread");
    if (f.open()) f.read(record, text);
    return text;
}

// Runs `handler`; the exit status when it ended the program.
template <class F> std::optional<int> endStatus(F&& handler) {
    try {
        handler();
    } catch (const ProgramEnded& e) {
        return e.status;
    }
    return std::nullopt;
}

} // namespace zorv::test
