#pragma once
// The font faces the course and the windows name, on the fonts this system installs. Each face
// resolves to an installed family of the same build (metric-compatible where one exists) and
// keeps the line metrics the face itself has: text is placed by its top, so a face drawn with
// another face's ascent would sit off the line. "Symbol" text keeps its one-byte codes, which
// the installed symbol face maps itself; "Wingdings" codes are translated to their Unicode
// characters, drawn from a face that has them.
#include "platform/forms/surface.h"

#include <QFont>
#include <QString>

namespace zorv {

// The installed family that draws a face name (compared without letter case); other names
// are passed on as they stand, for the font system to resolve.
QString installedFamily(const QString& face);

// The Qt font of a surface font, its size in points.
QFont qtFont(const SurfaceFont& wanted);

// A window's font: the face at `points`, resolved as the surfaces resolve it.
QFont windowFont(const QString& face, double points);

// A text line of a font on a device of `dotsPerInch`, in whole dots: its height and the part
// of it above the baseline. The face's own proportions at the size in whole pixels per em, each
// part rounded up to whole dots as hinted screen text rounds its line metrics.
struct LineMetrics {
    int ascent = 0;
    int height = 0;
};
LineMetrics lineMetrics(const SurfaceFont& font, double dotsPerInch);

// True for the pictogram face, whose codes are translated before drawing.
bool isPictogramFace(const QString& face);

// The text as the installed family must receive it to show what the face showed.
QString drawableText(const QString& face, const QString& text);

// Wingdings code (0 to 255) to the Unicode character drawn in its place.
char32_t wingdingsToUnicode(unsigned char code);

} // namespace zorv
