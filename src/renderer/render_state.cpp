#include "render_state.h"

namespace zorv {

EtatRendu& renderState() {
    static EtatRendu etat;
    return etat;
}

} // namespace zorv
