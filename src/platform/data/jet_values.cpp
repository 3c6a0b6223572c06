#include "platform/data/jet_values.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <iconv.h>

namespace zorv::data {

namespace {

std::uint32_t get16(const std::uint8_t* p) {
    return p[0] | (p[1] << 8);
}
std::uint32_t get32(const std::uint8_t* p) {
    return get16(p) | (static_cast<std::uint32_t>(get16(p + 2)) << 16);
}
std::uint32_t get32(std::string_view s) {
    return get32(reinterpret_cast<const std::uint8_t*>(s.data()));
}

std::string floating(double v, int digits) {
    if (v == 0) return "0";
    char b[64];
    auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::general, digits);
    std::string s(b, r.ptr);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

std::string currency(std::int64_t v) {
    const bool negative = v < 0;
    const std::uint64_t u =
        negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    std::string s = std::to_string(u / 10000);
    std::string frac = std::to_string(10000 + u % 10000).substr(1);
    while (!frac.empty() && frac.back() == '0')
        frac.pop_back();
    if (!frac.empty()) s += "." + frac;
    return negative ? "-" + s : s;
}

// Walks a memo's pieces, handing each to `take`; false when the pages do not hold what the
// header announces.
template <typename Take> bool walkMemo(Pages& pages, std::string_view value, Take take) {
    if (value.size() < kMemoHeader) return false;
    const std::uint32_t word = get32(value);
    if (word & 0x80000000u) { // inline: the bytes follow the header in the row
        take(value.substr(kMemoHeader));
        return true;
    }
    const long long declared = word & 0x3FFFFFFF;
    std::uint32_t at = get32(value.substr(4));
    std::string_view row;
    if (word & 0x40000000u) { // one row of a long-value page
        if (!pages.row(at >> 8, static_cast<int>(at & 0xFF), row) ||
            static_cast<long long>(row.size()) != declared)
            return false;
        take(row);
        return true;
    }
    if (word & 0xFF000000u) return false; // no such kind
    // A chain of rows, each beginning with the pointer to the next.
    long long total = 0;
    long long steps = 0;
    do {
        if (++steps > pages.count() || !pages.row(at >> 8, static_cast<int>(at & 0xFF), row) ||
            row.size() < 4)
            return false;
        total += static_cast<long long>(row.size()) - 4;
        if (total > declared) return false;
        take(row.substr(4));
        at = get32(row);
    } while (at >> 8);
    return total == declared;
}

// One character as UTF-8 at w; a NUL as a blank.
char* putUtf8(char* w, char32_t c) {
    if (c < 0x80) {
        *w++ = c == 0 ? ' ' : static_cast<char>(c);
    } else if (c < 0x800) {
        *w++ = static_cast<char>(0xC0 | (c >> 6));
        *w++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *w++ = static_cast<char>(0xE0 | (c >> 12));
        *w++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *w++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *w++ = static_cast<char>(0xF0 | (c >> 18));
        *w++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *w++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *w++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return w;
}

// UCS-2 as Jet 4 stores it, to UTF-8: plain little-endian, or Access's compressed form (FF FE,
// then one byte per character, a 00 byte switching between one- and two-byte characters, as
// the database library reads it). A surrogate without its pair becomes U+FFFD.
std::string fromUcs2(std::string_view s) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(s.data());
    const std::size_t n = s.size();
    std::string out(3 * n + 4, '\0'); // no unit gives more than 3 bytes (a pair: 4 for 4)
    char* w = out.data();
    char16_t high = 0; // a high surrogate waiting for its pair
    auto unit = [&](char16_t u) {
        if (high) {
            if (u >= 0xDC00 && u < 0xE000) {
                w = putUtf8(w, 0x10000 + ((char32_t(high) - 0xD800) << 10) + (u - 0xDC00));
                high = 0;
                return;
            }
            w = putUtf8(w, 0xFFFD);
            high = 0;
        }
        if (u >= 0xD800 && u < 0xDC00)
            high = u;
        else
            w = putUtf8(w, u >= 0xDC00 && u < 0xE000 ? 0xFFFD : u);
    };
    if (n >= 2 && p[0] == 0xFF && p[1] == 0xFE) {
        bool compressed = true;
        for (std::size_t i = 2; i < n;) {
            if (p[i] == 0) {
                compressed = !compressed;
                ++i;
            } else if (compressed) {
                unit(p[i++]);
            } else if (i + 1 < n) {
                unit(static_cast<char16_t>(p[i] | (p[i + 1] << 8)));
                i += 2;
            } else {
                break;
            }
        }
    } else {
        for (std::size_t i = 0; i + 1 < n; i += 2)
            unit(static_cast<char16_t>(p[i] | (p[i + 1] << 8)));
    }
    if (high) w = putUtf8(w, 0xFFFD);
    out.resize(static_cast<std::size_t>(w - out.data()));
    return out;
}

std::string fromCodePage(std::string_view s, const char* charset) {
    iconv_t cd = iconv_open("UTF-8", charset);
    if (cd == reinterpret_cast<iconv_t>(-1)) cd = iconv_open("UTF-8", "CP1252");
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(s);
    std::string out(s.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(s.data());
    std::size_t inLeft = s.size();
    char* to = out.data();
    std::size_t toLeft = out.size();
    while (inLeft > 0) {
        if (::iconv(cd, &in, &inLeft, &to, &toLeft) != static_cast<std::size_t>(-1)) break;
        if (errno != EILSEQ && errno != EINVAL) break;
        // A byte the code page leaves undefined: the replacement character.
        if (toLeft < 3) break;
        std::memcpy(to, "\xEF\xBF\xBD", 3);
        to += 3;
        toLeft -= 3;
        ++in;
        --inLeft;
    }
    iconv_close(cd);
    out.resize(out.size() - toLeft);
    for (char& c : out)
        if (c == '\0') c = ' ';
    return out;
}

} // namespace

int fixedSize(int type) {
    switch (type) {
    case kJetByte:
        return 1;
    case kJetInteger:
        return 2;
    case kJetLong:
    case kJetFloat:
        return 4;
    case kJetDouble:
    case kJetMoney:
        return 8;
    default:
        return 0;
    }
}

bool fixedText(int type, std::string_view bytes, std::string& out) {
    if (bytes.empty()) {
        out.clear(); // NULL
        return true;
    }
    if (static_cast<int>(bytes.size()) != fixedSize(type)) return false;
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
    switch (type) {
    case kJetByte:
        out = std::to_string(p[0]);
        break;
    case kJetInteger:
        out = std::to_string(static_cast<std::int16_t>(get16(p)));
        break;
    case kJetLong:
        out = std::to_string(static_cast<std::int32_t>(get32(p)));
        break;
    case kJetFloat: {
        float f;
        std::memcpy(&f, p, 4);
        out = floating(f, 7);
        break;
    }
    case kJetDouble: {
        double d;
        std::memcpy(&d, p, 8);
        out = floating(d, 15);
        break;
    }
    case kJetMoney: {
        std::int64_t m;
        std::memcpy(&m, p, 8);
        out = currency(m);
        break;
    }
    }
    return true;
}

Pages::Pages(std::function<bool(std::uint32_t, std::uint8_t*)> load, int pageSize, long long count,
             bool jet3)
    : load_(std::move(load)), size_(pageSize), count_(count), rowCountAt_(jet3 ? 8 : 12),
      buf_(static_cast<std::size_t>(pageSize)) {}

bool Pages::row(std::uint32_t page, int r, std::string_view& bytes) {
    if (page == 0 || page >= count_) return false;
    if (page != loaded_) {
        loaded_ = 0;
        if (!load_(page, buf_.data()) || buf_[0] != 0x01)
            return false; // long values live on data pages
        loaded_ = page;
    }
    const int rows = static_cast<int>(get16(&buf_[rowCountAt_]));
    if (r >= rows) return false;
    const int first = rowCountAt_ + 2;
    if (first + 2 * rows > size_) return false;
    const int start = static_cast<int>(get16(&buf_[first + 2 * r]) & 0x1FFF);
    const int end = r == 0 ? size_ : static_cast<int>(get16(&buf_[first + 2 * (r - 1)]) & 0x1FFF);
    if (start < first + 2 * rows || end > size_ || start > end) return false;
    bytes = std::string_view(reinterpret_cast<const char*>(buf_.data()) + start,
                             static_cast<std::size_t>(end - start));
    return true;
}

std::optional<long long> memoLength(Pages& pages, std::string_view value) {
    long long n = 0;
    if (!walkMemo(pages, value, [&](std::string_view piece) { n += piece.size(); }))
        return std::nullopt;
    return n;
}

std::optional<std::string> memoBytes(Pages& pages, std::string_view value) {
    std::string bytes;
    if (!walkMemo(pages, value, [&](std::string_view piece) { bytes += piece; }))
        return std::nullopt;
    return bytes;
}

std::string jetText(std::string_view stored, bool jet3, const char* charset) {
    return jet3 ? fromCodePage(stored, charset) : fromUcs2(stored);
}

} // namespace zorv::data
