#pragma once
// The legacy Trim: only the blank (the space) is dropped at both ends; a tab or a line end
// stays part of the text.
#include <QString>

namespace zorv {

QString trimBlanks(const QString& s);

} // namespace zorv
