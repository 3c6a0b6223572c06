#include "render_state.h"

namespace zorv {

EtatRendu& renderState() {
    static EtatRendu state;
    return state;
}

} // namespace zorv
