// The markup renderer on the recording surface: each input is a page's markup, rendered on
// screen and then on paper, its pictures looked for in the sample course's folders.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zorv::fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zorv::fuzz::screenThenPaper(data, size, [](const QByteArray& markup, const auto& options) {
        zorv::traceMarkup(markup, options);
    });
    return 0;
}
