#include "access_key.h"

namespace zorv {

AccessMarked accessMarked(const QString& caption) {
    AccessMarked out;
    out.text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != u'&') {
            out.text.append(caption[i]);
            continue;
        }
        if (++i >= caption.size()) break;
        if (caption[i] != u'&' && out.letter < 0) out.letter = static_cast<int>(out.text.size());
        out.text.append(caption[i]);
    }
    return out;
}

} // namespace zorv
