#include "product.h"

namespace zorv {

const EditionName& editionName() {
    static const EditionName name{QStringLiteral("Or"), QStringLiteral("ban"), QStringLiteral("e")};
    return name;
}

QString publisherStreet() {
    return QStringLiteral("14, rue des Tanneurs");
}

QString publisherTown() {
    return QStringLiteral("69002 LYON");
}

} // namespace zorv
