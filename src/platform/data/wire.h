#pragma once
// The messages a reading child sends back to its parent (each framed by the child process,
// see platform/system/child_process.h): the column names, then one message per record, then
// an end mark, or a failure in place of any of them.
//
//   'C' u32 count, count x (u32 length, bytes)       column names
//   'R' count x (u32 length, bytes)                  one record, fields as text
//   'E'                                               all records sent
//   'X' u32 error, u32 length, bytes                  failure (DataControl::Error, text)
#include <cstdint>

namespace zorv::data::wire {

inline constexpr char kColumns = 'C';
inline constexpr char kRecord = 'R';
inline constexpr char kEnd = 'E';
inline constexpr char kError = 'X';

// Longest column name or error text accepted from the child, and longest message: guard the
// parent against a stream that went wrong.
inline constexpr std::uint32_t kMaxShortText = 1 << 16;
inline constexpr std::uint32_t kMaxMessage = 1u << 30;

} // namespace zorv::data::wire
