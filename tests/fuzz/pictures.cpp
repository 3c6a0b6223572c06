// The picture loaders: each input is a file's bytes, recognised by its content and decoded
// as the course's pictures are (BMP, GIF, JPEG, ICO and CUR, WMF, EMF through its converter's
// child process).
#include "fuzz_support.h"

#include "platform/forms/picture_file.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zorv::fuzz::ensureApplication(); // metafiles with text measure it
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    zorv::decodePicture(bytes);
    return 0;
}
