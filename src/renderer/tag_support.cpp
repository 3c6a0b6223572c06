#include "tag_support.h"

#include "common/numbers.h"
#include "common/resume.h"

namespace zorv {

double fieldNumber(const QString& field) {
    const QByteArray utf8 = field.toUtf8();
    return leadingNumber(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

std::optional<std::pair<QString, QString>> splitCaptionCode(const TagLine& tag, int nameLength) {
    const QString& t = tag.text;
    const qsizetype length = t.size();
    // Positions 5 to L - 1, counted from 1, are indices 4 to L - 2.
    qsizetype hash = -1;
    for (qsizetype i = 4; i <= length - 2; ++i)
        if (t.at(i) == QLatin1Char('#')) hash = i;
    if (hash < 0) return std::nullopt;
    const qsizetype start = std::min<qsizetype>(nameLength, hash);
    return std::make_pair(t.mid(start, hash - start), t.mid(hash + 1));
}

InterfaceSurface& drawingSurface() {
    InterfaceSurface* s = renderState().SurfaceDessin;
    if (!s) throw StepError("no drawing surface");
    return *s;
}

} // namespace zorv
