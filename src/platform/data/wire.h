#pragma once
// The stream a reading child sends back to its parent over a pipe: the column names, then
// one record after the other, then an end mark, or an error mark in their place.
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

// Longest column name or error text accepted from the child: guards the parent against a
// stream that went wrong.
inline constexpr std::uint32_t kMaxShortText = 1 << 16;

} // namespace zorv::data::wire
