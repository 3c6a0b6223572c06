#include "globals.h"

namespace zorv {

Globals& globals() {
    static Globals g;
    return g;
}

} // namespace zorv
