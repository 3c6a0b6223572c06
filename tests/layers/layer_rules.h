#pragma once
// The layering rules of the source tree, checked by reading it: each folder of src/ is a
// layer, and a file may include only headers of its own layer or of the layers below it
//
//     common < platform < renderer < viewer < selftest < calculator < orderform < app
//
// (the same holds for the libraries a CMakeLists.txt of a layer links); the recording
// implementations (platform/recording) are for the tests and the tools, never for src/; and
// outside src/platform nothing includes the headers that reach the system directly
// (processes, printing, the desktop, the window system, video decoding, message boxes, the
// screen, timers, event loops) or calls the clock or the environment.
#include <filesystem>
#include <string>
#include <vector>

namespace zorv::test {

struct Violation {
    std::string file; // relative to src/
    int line;
    std::string what;
};

// Every violation under the folder `src`.
std::vector<Violation> layerViolations(const std::filesystem::path& src);

} // namespace zorv::test
