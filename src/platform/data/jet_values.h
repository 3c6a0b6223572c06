#pragma once
// Values of a Jet table decoded from the bytes the database library points us at, without
// the library: the numbers of the fixed area (its own formatting follows the process locale)
// and memos, whose pages are checked against what their header announces and whose text is
// read whole (the library stops at a NUL character).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorv::data {

// Column types as Jet stores them.
enum JetType : int {
    kJetBoolean = 1,
    kJetByte = 2,
    kJetInteger = 3,
    kJetLong = 4,
    kJetMoney = 5,
    kJetFloat = 6,
    kJetDouble = 7,
    kJetText = 10,
    kJetOle = 11,
    kJetMemo = 12,
};

// Bytes of a fixed-size type in the row; 0 for the others.
int fixedSize(int type);

// A fixed field's bytes as the windows show its value: whole numbers as they are,
// floating ones with up to 15 (Single: 7) significant digits and E notation outside
// 1E-04..1E+15, currency with up to four decimals. `bytes` empty: NULL, the empty text. False
// when the length is not the type's.
bool fixedText(int type, std::string_view bytes, std::string& out);

// The data pages of a database file, one at a time.
class Pages {
public:
    // `load` fills `to` with page p (pageSize bytes); false when there is no such page.
    Pages(std::function<bool(std::uint32_t page, std::uint8_t* to)> load, int pageSize,
          long long count, bool jet3);

    long long count() const { return count_; }
    // Row r of page p (a data page): its bytes. False when the page or row is not there.
    bool row(std::uint32_t page, int r, std::string_view& bytes);

private:
    std::function<bool(std::uint32_t, std::uint8_t*)> load_;
    int size_;
    long long count_;
    int rowCountAt_;
    std::uint32_t loaded_ = 0;
    std::vector<std::uint8_t> buf_;
};

inline constexpr int kMemoHeader = 12;

// A memo value as its row holds it (its 12-byte header, then inline text or nothing): the
// length of its stored bytes, or the bytes themselves, gathered from its long-value pages
// when kept outside the row. Nothing when the pages do not hold what the header announces.
std::optional<long long> memoLength(Pages& pages, std::string_view value);
std::optional<std::string> memoBytes(Pages& pages, std::string_view value);

// Stored text as UTF-8: Jet 4 text is UCS-2, plain or in Access's compressed form; Jet 3 text
// is in `charset` (an iconv name). A NUL character becomes a blank: the text goes on after it.
std::string jetText(std::string_view stored, bool jet3, const char* charset);

} // namespace zorv::data
