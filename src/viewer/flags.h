#pragma once
// The flag file TEMPQZ.TMP of the program folder, shared with the simulation programs: one
// 128-byte record per text. Records 1 to 30 say whether module r runs ("OUI") or not ("NON"),
// 31 holds the exercise title for the next module started, 32 the edition label, 33 the
// installation type.
#include <QString>

#include <array>
#include <cstdint>

namespace zorv {

inline constexpr int kFirstModule = 1, kLastModule = 30;
inline constexpr int kRecordExerciseTitle = 31, kRecordEdition = 32, kRecordInstallation = 33;

QString flagsPath(const QString& programFolder);

// Task id of each module program started during this run, by module number 0 to 40.
using TaskTable = std::array<std::int32_t, 41>;

// Reset at every start: modules 1 to 30 "NON" (and their tasks 0), record 31 "NON", record 32
// the edition label; record 33 and beyond are left as they are. A file that cannot be opened
// or written is skipped silently. Gives the event loop a turn once the file is closed.
void resetFlags(const QString& programFolder, TaskTable& tasks);

} // namespace zorv
