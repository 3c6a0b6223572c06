#include "jet4_encoding.h"

#include <cstring>
#include <iconv.h>
#include <utility>

namespace zorv::jet4::detail {

void putDouble(std::uint8_t* p, double d) {
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    put32(p, static_cast<std::uint32_t>(bits));
    put32(p + 4, static_cast<std::uint32_t>(bits >> 32));
}

std::optional<std::u16string> toUcs2(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::uint32_t cp;
        int extra;
        if (c < 0x80) {
            cp = c;
            extra = 0;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else {
            return std::nullopt; // four-byte forms are outside the BMP; the rest is malformed
        }
        if (i + extra >= s.size()) return std::nullopt; // cut short
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (cc & 0x3F);
        }
        const bool overlong = (extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800);
        if (overlong || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        out.push_back(static_cast<char16_t>(cp));
        i += extra + 1;
    }
    return out;
}

namespace {

Bytes plain(const std::u16string& text) {
    Bytes b(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i)
        put16(&b[2 * i], text[i]);
    return b;
}

// Empty when the text has a character whose low byte is 0: the readers take a 00 byte as
// the switch between the two modes, so such a character cannot be written.
Bytes compressed(const std::u16string& text) {
    Bytes b{0xFF, 0xFE};
    bool oneByte = true;
    for (char16_t c : text) {
        if ((c & 0xFF) == 0) return {};
        const bool small = c < 0x100;
        if (small != oneByte) {
            b.push_back(0);
            oneByte = small;
        }
        b.push_back(c & 0xFF);
        if (!small) b.push_back(c >> 8);
    }
    return b;
}

} // namespace

std::optional<Bytes> storedText(const std::u16string& text, bool compress) {
    const bool leadingMark = !text.empty() && text[0] == 0xFEFF;
    if (compress || leadingMark) {
        Bytes c = compressed(text);
        if (!c.empty() && (leadingMark || c.size() < text.size() * 2)) return c;
        if (leadingMark) return std::nullopt;
    }
    return plain(text);
}

std::optional<Bytes> toCodePage(std::string_view utf8, int codePage) {
    const std::string name = "CP" + std::to_string(codePage);
    iconv_t cd = iconv_open(name.c_str(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    Bytes out(utf8.size() * 2 + 4);
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    auto* to = reinterpret_cast<char*>(out.data());
    std::size_t outLeft = out.size();
    const std::size_t r = iconv(cd, &in, &inLeft, &to, &outLeft);
    iconv_close(cd);
    // A character without its place is an error, or counted as converted irreversibly.
    if (r != 0 || inLeft != 0) return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

void rc4(const std::uint8_t* key, std::size_t keyLength, std::uint8_t* data, std::size_t length) {
    std::uint8_t s[256];
    for (int i = 0; i < 256; ++i)
        s[i] = static_cast<std::uint8_t>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[i] + key[i % keyLength]) & 0xFF;
        std::swap(s[i], s[j]);
    }
    for (std::size_t n = 0, i = 0, j = 0; n < length; ++n) {
        i = (i + 1) & 0xFF;
        j = (j + s[i]) & 0xFF;
        std::swap(s[i], s[j]);
        data[n] ^= s[(s[i] + s[j]) & 0xFF];
    }
}

} // namespace zorv::jet4::detail
