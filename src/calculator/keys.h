#pragma once
// The calculator's keys: what each is called, what it shows and where it stands. The window
// builds its buttons from this table; the key logic knows the keys only by `Key`.
#include "common/palette.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace zorv {

// clang-format off
enum class Key : std::uint8_t {
    // Plain keys: they append their text.
    B0, B1, B2, B3, B4, B5, B6, B7, B8, B9, Bpoint, bpf, BtoEXP,
    pico, nano, micro, mil, kilo, mega, giga, tera,
    // Keys with implicit multiplication.
    Bpo, bsin, Bcos, Btan, invsin, invcos, Btoncommande3, Blog, Bln, Bexp, racine, B10x,
    Command5, pi,
    // Operators that continue from the last answer, and the minus.
    puissance, btcarre, multip, div, plus, moins,
    ANS, RAZ, EFFACE, EXE,
    // Memory: M+, M-, RM, CM.
    Command1, Command2, Command3, Command4,
};
// clang-format on

// A face a key or the window is drawn in, by the name the windows give it.
struct KeyFont {
    const char* face;
    double points;
    bool bold;
};

// The pictures of the four image keys.
enum class KeyPicture : std::uint8_t { None, Square, Power, TenPower, ExpPower };

struct KeyInfo {
    Key key;
    const char* name;        // the control's name
    const char* caption;     // UTF-8; "&" marks the access letter
    const char* tooltip;     // UTF-8; empty for none
    int x, y, width, height; // pixels of the window's client area
    bool coloured;           // false: the standard button face
    Colour colour;
    KeyFont font;
    KeyPicture picture;
};

// The window's own font, which the display and the keys without a font of their own use.
inline constexpr KeyFont kWindowFont{"MS Sans Serif", 8.25, true};

// Every key, upper block then lower block, row by row.
std::span<const KeyInfo> keyTable();

// The key of that control name, or nullptr.
const KeyInfo* keyNamed(std::string_view name);
const KeyInfo& keyInfo(Key key);

} // namespace zorv
