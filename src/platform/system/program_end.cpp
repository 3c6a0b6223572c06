#include "program_end.h"

#include <cstdio>
#include <cstdlib>

namespace zorv {

void ProcessEnd::end(int status) {
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace zorv
