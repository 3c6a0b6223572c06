#pragma once
// The font faces the course names, on the fonts this system installs: "Arial", "Times new
// roman", "Comic Sans MS" and the dialogs' "MS Sans Serif" resolve to their metric-compatible
// (or close) substitutes; "Symbol" text keeps its legacy one-byte codes, which the installed
// symbol face maps itself; "Wingdings" codes are translated to Unicode and drawn with a
// general face.
#include "platform/forms/surface.h"

#include <QFont>
#include <QString>

namespace zorv {

// The installed family that draws a legacy face name (compared without letter case); other
// names are passed on as they stand, for the font system to resolve.
QString installedFamily(const QString& face);

// The Qt font of a surface font, its size in points.
QFont qtFont(const SurfaceFont& wanted);

// True for the pictogram face, whose codes are translated before drawing.
bool isPictogramFace(const QString& face);

// The text as the installed family must receive it to show what the legacy face showed.
QString drawableText(const QString& face, const QString& text);

// Wingdings code (0 to 255) to the Unicode character drawn in its place.
char32_t wingdingsToUnicode(unsigned char code);

} // namespace zorv
