#pragma once
// Captions of labels and menu items mark their access key as the platform's controls do: a
// lone "&" marks the letter after it, "&&" shows one "&".
#include <QString>

namespace zorv {

struct AccessMarked {
    QString text;    // the caption as shown
    int letter = -1; // the access letter's index in `text`, -1 for none
};

// The first marked letter is the access key; a "&" that ends the caption shows nothing.
AccessMarked accessMarked(const QString& caption);

} // namespace zorv
