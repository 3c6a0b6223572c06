#pragma once
// Byte-level pieces of the Jet 4 writer: little-endian fields, text as stored, the header's
// RC4 mask.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorv::jet4::detail {

using Bytes = std::vector<std::uint8_t>;

inline void put16(std::uint8_t* p, std::uint32_t v) {
    p[0] = v & 0xFF;
    p[1] = (v >> 8) & 0xFF;
}
inline void put24(std::uint8_t* p, std::uint32_t v) {
    put16(p, v);
    p[2] = (v >> 16) & 0xFF;
}
inline void put32(std::uint8_t* p, std::uint32_t v) {
    put16(p, v);
    put16(p + 2, v >> 16);
}
void putDouble(std::uint8_t* p, double d);

// UTF-8 to UCS-2. Returns nothing for malformed UTF-8 or a character outside the Basic
// Multilingual Plane (neither reader was tried with surrogate pairs).
std::optional<std::u16string> toUcs2(std::string_view utf8);

// The bytes of a text value: plain UCS-2LE, or Access's compressed form (FF FE, then one
// byte per character, a 00 byte switching between one- and two-byte characters) when
// `compress` is set, the text allows it and it is shorter. Returns nothing when the value
// cannot be stored so that both readers decode it (a leading U+FEFF that cannot be
// compressed would read as the compression mark).
std::optional<Bytes> storedText(const std::u16string& text, bool compress);

// UTF-8 to a single-byte code page (Jet 3 text), through iconv. Returns nothing when a
// character has no place in it.
std::optional<Bytes> toCodePage(std::string_view utf8, int codePage);

// RC4 in place (the header's masked region).
void rc4(const std::uint8_t* key, std::size_t keyLength, std::uint8_t* data, std::size_t length);

} // namespace zorv::jet4::detail
