#pragma once
// The product texts of the order form, fixed values of this build chosen by the publisher:
// the brand, the edition's short name in its three pieces (the ordinal suffix stands raised
// between the other two, on screen and on paper) and the publisher's postal address.
#include <QString>

namespace zorv {

struct EditionName {
    QString lead;   // before the raised suffix
    QString suffix; // the ordinal suffix, raised
    QString tail;   // after it
    QString whole() const { return lead + suffix + tail; }
};

// "Or" + "ban" + "e": Orbane.
const EditionName& editionName();

inline const QString kBrand = QStringLiteral("Vastelune");
inline const QString kPublisher = QStringLiteral("BRUNAX");

// The publisher's street line and postcode-and-town line, at the foot of the order.
QString publisherStreet();
QString publisherTown();

} // namespace zorv
