// The markup renderer on a real picture box (offscreen): each input is a page's markup, drawn
// on screen and then as printing does, its pictures looked for in the sample course's folders.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zorv::fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zorv::fuzz::screenThenPaper(data, size, [](const QByteArray& markup, const auto& options) {
        zorv::drawMarkup(markup, options);
    });
    return 0;
}
