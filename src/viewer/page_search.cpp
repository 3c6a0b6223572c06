#include "page_search.h"

#include "common/numbers.h"
#include "common/resume.h"
#include "platform/data/data_control.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zorv {

namespace {

// Writes UTF-16 units as UTF-8 writes characters of those values.
char* putUnit(char* o, char16_t u) {
    if (u < 0x80) {
        *o++ = static_cast<char>(u);
    } else if (u < 0x800) {
        *o++ = static_cast<char>(0xC0 | (u >> 6));
        *o++ = static_cast<char>(0x80 | (u & 0x3F));
    } else {
        *o++ = static_cast<char>(0xE0 | (u >> 12));
        *o++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        *o++ = static_cast<char>(0x80 | (u & 0x3F));
    }
    return o;
}

// At most 6 bytes.
char* putFolded(char* o, char32_t c) {
    const char32_t f = QChar::toCaseFolded(c);
    if (!QChar::requiresSurrogates(f)) return putUnit(o, static_cast<char16_t>(f));
    o = putUnit(o, QChar::highSurrogate(f));
    return putUnit(o, QChar::lowSurrogate(f));
}

// The folds of the characters that UTF-8 writes in one or two bytes.
const std::array<char16_t, 0x800>& smallFolds() {
    static const std::array<char16_t, 0x800> table = [] {
        std::array<char16_t, 0x800> t{};
        for (char32_t c = 0; c < 0x800; ++c)
            t[c] = static_cast<char16_t>(QChar::toCaseFolded(c));
        return t;
    }();
    return table;
}

// Eight ASCII bytes at once: 'A' to 'Z' get the bit 0x20.
std::uint64_t lowerAscii(std::uint64_t w) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    const std::uint64_t atLeastA = w + ones * (0x80 - 'A');
    const std::uint64_t aboveZ = w + ones * (0x80 - 'Z' - 1);
    return w | ((atLeastA & ~aboveZ & ones * 0x80) >> 2);
}

// The fold straight from UTF-8; false on a byte sequence that is not well-formed UTF-8 (or
// that starts with a byte-order mark), which the caller leaves to the decoder the markup box
// reads its field with.
bool foldUtf8(std::string_view in, std::string& out) {
    const auto* p = reinterpret_cast<const unsigned char*>(in.data());
    const auto* end = p + in.size();
    if (end - p >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) return false;
    const std::size_t start = out.size();
    // Folding never lengthens a character by more than half, but leave room for 6 bytes.
    out.resize(start + in.size() + in.size() / 2 + 8);
    char* o = out.data() + start;
    const auto& folds = smallFolds();
    while (p < end) {
#if defined(__SSE2__)
        if (end - p >= 16) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const int high = _mm_movemask_epi8(x);
            // Sixteen bytes lowered at once (a byte from 0x80 up compares as negative and
            // stays), of which the ASCII ones before the first other byte are kept.
            const int ascii = high == 0 ? 16 : __builtin_ctz(static_cast<unsigned>(high));
            if (ascii > 0) {
                const __m128i upper = _mm_and_si128(_mm_cmpgt_epi8(x, _mm_set1_epi8('A' - 1)),
                                                    _mm_cmplt_epi8(x, _mm_set1_epi8('Z' + 1)));
                const __m128i lowered = _mm_or_si128(x, _mm_and_si128(upper, _mm_set1_epi8(0x20)));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(o), lowered);
                p += ascii;
                o += ascii;
                continue;
            }
        }
#endif
        if (end - p >= 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            const std::uint64_t high = w & 0x8080808080808080ull;
            // All eight bytes are written, but only the ASCII ones before the first other
            // byte are kept: carries run only towards the later bytes.
            const int ascii = high == 0 ? 8 : __builtin_ctzll(high) / 8;
            if (ascii > 0) {
                w = lowerAscii(w);
                std::memcpy(o, &w, 8);
                p += ascii;
                o += ascii;
                continue;
            }
        }
        const unsigned char b = *p;
        if (b < 0x80) {
            *o++ = static_cast<char>(b >= 'A' && b <= 'Z' ? b + 32 : b);
            ++p;
            continue;
        }
        if (b >= 0xC2 && b <= 0xDF && end - p >= 2 && (p[1] & 0xC0) == 0x80) {
            const char16_t f = folds[((b & 0x1Fu) << 6) | (p[1] & 0x3Fu)];
            if (f >= 0x80 && f < 0x800) {
                *o++ = static_cast<char>(0xC0 | (f >> 6));
                *o++ = static_cast<char>(0x80 | (f & 0x3F));
            } else {
                o = putUnit(o, f); // the long s folds to ASCII, a few letters to 3 bytes
            }
            p += 2;
            continue;
        }
        char32_t c;
        int len;
        if (b >= 0xC2 && b <= 0xDF) {
            c = b & 0x1F;
            len = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            c = b & 0x0F;
            len = 3;
        } else if (b >= 0xF0 && b <= 0xF4) {
            c = b & 0x07;
            len = 4;
        } else {
            return false;
        }
        if (end - p < len) return false;
        for (int k = 1; k < len; ++k) {
            if ((p[k] & 0xC0) != 0x80) return false;
            c = (c << 6) | (p[k] & 0x3F);
        }
        // Overlong forms, surrogates and values beyond the last plane are not UTF-8.
        if ((len == 3 && c < 0x800) || (len == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
            (c >= 0xD800 && c <= 0xDFFF))
            return false;
        p += len;
        const std::size_t at = static_cast<std::size_t>(o - out.data());
        const std::size_t left = static_cast<std::size_t>(end - p);
        if (out.size() - at < left + 6) out.resize(at + 2 * (left + 6));
        o = putFolded(out.data() + at, c);
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
    return true;
}

// Lead bytes and continuation bytes never overlap, so a byte match starts and ends on unit
// boundaries.
bool contains(std::string_view haystack, const std::string& needle) {
    return memmem(haystack.data(), haystack.size(), needle.data(), needle.size()) != nullptr;
}

} // namespace

std::string foldForSearch(QStringView text) {
    std::string out(static_cast<std::size_t>(text.size()) * 6, '\0');
    char* o = out.data();
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = p[i];
        if (u < 0x80) {
            *o++ = static_cast<char>(u >= u'A' && u <= u'Z' ? u + 32 : u);
        } else if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            o = putFolded(o, QChar::surrogateToUcs4(u, p[i + 1]));
            ++i;
        } else {
            o = putFolded(o, u);
        }
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
    return out;
}

void appendFolded(std::string& out, std::string_view utf8) {
    const std::size_t start = out.size();
    if (foldUtf8(utf8, out)) return;
    out.resize(start);
    out += foldForSearch(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

SearchTable SearchTable::read(const DataControl& data) {
    SearchTable table;
    const int n = data.recordCount();
    table.records_.reserve(static_cast<std::size_t>(n));
    table.ends_.reserve(static_cast<std::size_t>(n));
    // Room for the whole markup at once, plus a little for folds that lengthen a character.
    std::size_t bytes = 0;
    for (int rank = 0; rank < n; ++rank)
        step([&] { bytes += data.fieldAt(rank, "fpc").size(); });
    table.folded_.reserve(bytes + bytes / 16 + 64);
    for (int rank = 0; rank < n; ++rank) {
        Record r;
        // As the bound check box shows the flag: ticked unless the field is false.
        step([&] { r.moteur = data.fieldAt(rank, "moteur") != "0"; });
        step([&] {
            const std::string_view titre = data.fieldAt(rank, "titre");
            r.titre = QString::fromUtf8(titre.data(), static_cast<qsizetype>(titre.size()));
        });
        step([&] { r.page = int32OfText(data.fieldAt(rank, "Numeropage")); });
        std::string_view markup;
        step([&] { markup = data.fieldAt(rank, "fpc"); });
        table.add(std::move(r), markup);
    }
    return table;
}

void SearchTable::add(Record record, std::string_view markup) {
    records_.push_back(std::move(record));
    appendFolded(folded_, markup);
    ends_.push_back(folded_.size());
}

std::string_view SearchTable::folded(int rank) const {
    const auto i = static_cast<std::size_t>(rank);
    const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(folded_).substr(begin, ends_[i] - begin);
}

std::vector<int> SearchTable::find(const QStringList& words, bool allWords,
                                   const std::function<void(int)>& reached) const {
    std::vector<std::string> needles;
    needles.reserve(static_cast<std::size_t>(words.size()));
    for (const QString& w : words)
        needles.push_back(foldForSearch(w));
    std::vector<int> ranks;
    for (int rank = 1; rank < count(); ++rank) {
        if (reached) reached(rank);
        if (!records_[static_cast<std::size_t>(rank)].moteur) continue;
        const std::string_view markup = folded(rank);
        // Counting the words found and comparing with their number at the end gives the
        // same answer as stopping at the first miss (all words) or the first hit (any word).
        bool listed = allWords;
        for (const std::string& w : needles) {
            // An empty word is found nowhere, as in the markup box.
            const bool found = !w.empty() && contains(markup, w);
            if (allWords && !found) {
                listed = false;
                break;
            }
            if (!allWords && found) {
                listed = true;
                break;
            }
        }
        if (listed) ranks.push_back(rank);
    }
    return ranks;
}

} // namespace zorv
