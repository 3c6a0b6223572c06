#include "hote_rendu.h"

namespace zorv {

namespace {

HoteRendu* installed = nullptr;

} // namespace

HoteRendu& hoteRendu() {
    static HoteRendu idle;
    return installed ? *installed : idle;
}

void installerHoteRendu(HoteRendu* hote) {
    installed = hote;
}

} // namespace zorv
