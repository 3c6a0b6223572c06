#include "etat_rendu.h"

namespace zorv {

EtatRendu& etatRendu() {
    static EtatRendu etat;
    return etat;
}

} // namespace zorv
