#pragma once
// The arithmetic of the test window's question bar and title band: where each question's band
// lies, which question a release point selects, where the smiley marker stands, and the colours
// of the bands and of the title's letters.
#include "common/palette.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace zorv {

// Rows of the band of question n (from 1) in a bar of `height` pixels cut into `count` equal
// bands, each end rounded halves to even; the row after `bottom` stays white.
struct BandRows {
    int top;
    int bottom;
};
BandRows bandRows(int n, float height, int count);

// The question a release at row y selects, clamped to 1 .. count; nothing while the test has
// no questions.
std::optional<std::int16_t> questionAt(double y, double height, int count);

// Top of the marker of `markerHeight` pixels, centred on question q's band (pixels); nothing
// while the test has no questions (the marker then stays where it was).
std::optional<double> markerTop(double barHeight, int count, int q, double markerHeight);

// The colours of a band by its question's state (0, 1 right, -1 wrong).
struct BandColours {
    Colour light; // top and left edges
    Colour dark;  // bottom and right edges
    Colour face;
    Colour label;
};
BandColours bandColours(int state);

// The label of question n: "Question 7".
QString bandLabel(int n);

// The title of the band and the colour of its letter i (from 1): yellow to white.
inline const QString kTestTitle = QStringLiteral("Connaissez-vous votre cours ?");
Colour titleLetterColour(int i, int length);

} // namespace zorv
