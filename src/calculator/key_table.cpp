#include "keys.h"

#include <array>

namespace zorv {

namespace {

constexpr Colour kDigit = rgb(255, 224, 192);
constexpr Colour kUnit = rgb(255, 255, 192);
constexpr Colour kErase = rgb(255, 128, 128);
constexpr Colour kPicture = rgb(192, 192, 192);

constexpr KeyFont kDigitFont{"MS Sans Serif", 9.75, true};
constexpr KeyFont kOperatorFont{"MS Sans Serif", 12, true};

constexpr KeyInfo plain(Key k, const char* name, const char* caption, const char* tooltip, int x,
                        int y, int w, int h) {
    return {k, name, caption, tooltip, x, y, w, h, false, 0, kWindowFont, KeyPicture::None};
}
constexpr KeyInfo digit(Key k, const char* name, const char* caption, int x, int y) {
    return {k, name, caption, "", x, y, 32, 24, true, kDigit, kDigitFont, KeyPicture::None};
}
constexpr KeyInfo unit(Key k, const char* name, const char* caption, const char* tooltip, int x,
                       int y, int w) {
    return {k, name, caption, tooltip, x, y, w, 24, true, kUnit, kWindowFont, KeyPicture::None};
}
constexpr KeyInfo picture(Key k, const char* name, KeyPicture p, int x, int y, int w) {
    return {k, name, "", "", x, y, w, 24, true, kPicture, kWindowFont, p};
}
constexpr KeyInfo erase(Key k, const char* name, const char* caption, const char* tooltip, int x,
                        int y) {
    return {k, name, caption, tooltip, x, y, 32, 24, true, kErase, kWindowFont, KeyPicture::None};
}
constexpr KeyInfo operation(Key k, const char* name, const char* caption, int x, int y, int w) {
    return {k, name, caption, "", x, y, w, 24, false, 0, kOperatorFont, KeyPicture::None};
}

// The tooltips' spelling is the program's own ("méoire", "carré").
constexpr std::array kKeys{
    // Upper block.
    plain(Key::invsin, "invsin", "INV S&IN", "Inverse sinus", 16, 192, 56, 24),
    plain(Key::bsin, "bsin", "&SIN", "Sinus", 80, 192, 31, 24),
    plain(Key::Command5, "Command5", "1/x", "Inverse", 120, 192, 25, 25),
    plain(Key::Command1, "Command1", "M+", "Ajouter à la méoire", 152, 192, 25, 25),
    plain(Key::Command2, "Command2", "M-", "Soustraire à la mémoire", 184, 192, 25, 25),
    plain(Key::Command3, "Command3", "RM", "Rappel mémoire", 216, 192, 33, 25),
    plain(Key::Command4, "Command4", "CM", "Effacer la mémoire", 256, 192, 33, 25),

    plain(Key::invcos, "invcos", "INV C&OS", "Inverse cosinus", 16, 224, 56, 24),
    plain(Key::Bcos, "Bcos", "&COS", "Cosinus", 80, 224, 32, 24),
    plain(Key::racine, "racine", "√", "Racine carré", 120, 224, 23, 24),
    picture(Key::btcarre, "btcarre", KeyPicture::Square, 152, 224, 24),
    picture(Key::puissance, "puissance", KeyPicture::Power, 184, 224, 24),
    plain(Key::Blog, "Blog", "&Log", "", 216, 224, 31, 24),
    picture(Key::B10x, "B10x", KeyPicture::TenPower, 256, 224, 31),

    plain(Key::Btoncommande3, "Btoncommande3", "INV T&AN", "Inverse tangente", 16, 256, 55, 24),
    plain(Key::Btan, "Btan", "&TAN", "Tangente", 80, 256, 32, 24),
    plain(Key::Bpo, "Bpo", "(", "", 120, 256, 24, 24),
    plain(Key::bpf, "bpf", ")", "", 152, 256, 24, 24),
    plain(Key::pi, "pi", "Π", "3.1415927", 184, 256, 24, 24),
    plain(Key::Bln, "Bln", "l&n", "", 216, 256, 32, 24),
    picture(Key::Bexp, "Bexp", KeyPicture::ExpPower, 256, 256, 32),

    // Lower block.
    unit(Key::pico, "pico", "p", "pico", 16, 296, 24),
    unit(Key::tera, "tera", "T", "Téra", 48, 296, 24),
    digit(Key::B7, "B7", "7", 88, 296),
    digit(Key::B8, "B8", "8", 128, 296),
    digit(Key::B9, "B9", "9", 168, 296),
    erase(Key::EFFACE, "EFFACE", "←", "Effacer dernier caractère", 216, 296),
    erase(Key::RAZ, "RAZ", "AC", "Tout effacer", 256, 296),

    unit(Key::nano, "nano", "n", "nano", 16, 328, 24),
    unit(Key::giga, "giga", "G", "Giga", 48, 328, 24),
    digit(Key::B4, "B4", "4", 88, 328),
    digit(Key::B5, "B5", "5", 128, 328),
    digit(Key::B6, "B6", "6", 168, 328),
    operation(Key::multip, "multip", "x", 216, 328, 31),
    operation(Key::div, "div", "÷", 256, 328, 32),

    unit(Key::micro, "micro", "µ", "micro", 16, 360, 24),
    unit(Key::mega, "mega", "M", "Méga", 48, 360, 24),
    digit(Key::B1, "B1", "1", 88, 360),
    digit(Key::B2, "B2", "2", 128, 360),
    digit(Key::B3, "B3", "3", 168, 360),
    operation(Key::plus, "plus", "+", 216, 360, 32),
    operation(Key::moins, "moins", "-", 256, 360, 32),

    unit(Key::mil, "mil", "m", "milli", 16, 392, 24),
    unit(Key::kilo, "kilo", "k", "kilo", 48, 392, 24),
    digit(Key::B0, "B0", "0", 88, 392),
    digit(Key::Bpoint, "Bpoint", ".", 128, 392),
    unit(Key::BtoEXP, "BtoEXP", "EXP", "x 10ª", 168, 392, 32),
    plain(Key::ANS, "ANS", "ANS", "Dernière réponse", 216, 392, 32, 24),
    plain(Key::EXE, "EXE", "EXE", "Calculer", 256, 392, 31, 24),
};

} // namespace

std::span<const KeyInfo> keyTable() {
    return kKeys;
}

const KeyInfo* keyNamed(std::string_view name) {
    for (const KeyInfo& k : kKeys)
        if (name == k.name) return &k;
    return nullptr;
}

const KeyInfo& keyInfo(Key key) {
    for (const KeyInfo& k : kKeys)
        if (k.key == key) return k;
    return kKeys[0]; // every Key is in the table (a test checks it)
}

} // namespace zorv
