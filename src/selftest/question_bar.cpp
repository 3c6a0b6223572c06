#include "question_bar.h"

#include "common/numbers.h"

namespace zorv {

BandRows bandRows(int n, float height, int count) {
    // Single precision, as the bar measures.
    const float hq = height / static_cast<float>(count);
    const float q = static_cast<float>(n - 1);
    return {static_cast<int>(roundHalfEven(q * hq)),
            static_cast<int>(roundHalfEven((q + 1.0f) * hq - 2.0f))};
}

std::optional<std::int16_t> questionAt(double y, double height, int count) {
    // With no questions the clamp below would choose question 0.
    if (count <= 0 || height <= 0) return std::nullopt;
    double n = roundHalfEven(y / height * count + 0.5);
    if (n < 1) n = 1;
    if (n > count) n = count;
    return static_cast<std::int16_t>(n);
}

std::optional<double> markerTop(double barHeight, int count, int q, double markerHeight) {
    if (count == 0) return std::nullopt;
    return barHeight / count * (q - 0.5) - markerHeight / 2;
}

BandColours bandColours(int state) {
    switch (state) {
    case 1:
        return {rgb(0, 255, 230), paletteColour(2), rgb(0, 220, 180), paletteColour(2)};
    case -1:
        return {rgb(255, 150, 150), paletteColour(4), rgb(255, 50, 50), paletteColour(4)};
    default:
        return {rgb(255, 205, 150), paletteColour(8), rgb(255, 175, 100), paletteColour(0)};
    }
}

QString bandLabel(int n) {
    return QStringLiteral("Question ") + QString::number(n);
}

Colour titleLetterColour(int i, int length) {
    const double b = roundHalfEven(static_cast<double>(i) / length * 100 + 155);
    return rgb(255, 255, static_cast<int>(b));
}

} // namespace zorv
