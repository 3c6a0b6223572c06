// Scientific notation: radicals, bars and arrows, indices, hat, Symbol characters, vertical
// shifts; and the window bands. Everything is measured in the current font, so the notation
// follows the font size. The texts printed here go straight to the surface: alignment,
// relief and the one-shot shift belong to text runs only.
#include "renderer/tags.h"

#include "common/numbers.h"
#include "common/resume.h"
#include "renderer/render_host.h"

#include <algorithm>

namespace zorv::tags {

namespace {

const QString kX = QStringLiteral("X");
const QString kW = QStringLiteral("W");
const QString kSpace = QStringLiteral(" ");

double width(const QString& t) {
    return drawingSurface().textWidth(t);
}
double height(const QString& t) {
    return drawingSurface().textHeight(t);
}

void moveY(double dy) {
    InterfaceSurface& s = drawingSurface();
    s.setCurrentY(s.currentY() + dy);
}

void drawBar(double x1, double y1, double x2, double y2) {
    InterfaceSurface& s = drawingSurface();
    s.line(x1, y1, x2, y2, s.foreColor());
}

// The font size rounded to whole points, as the notation reads it.
std::int16_t pointSize() {
    return toInt16(drawingSurface().font().size);
}

// A bar along the top of the text, a quarter blank beyond it on each side; `lowered` puts it
// 2 pixels lower; `withArrow` adds an arrow head at its right end.
void highlight(const QString& text, bool lowered, bool withArrow) {
    std::int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    step([&] { x0 = toInt32(drawingSurface().currentX() - width(kSpace) / 4); });
    step([&] { y0 = toInt32(drawingSurface().currentY()); });
    step([&] { drawingSurface().print(text); });
    y1 = lowered ? y0 + 30 : y0;
    step([&] { x1 = toInt32(drawingSurface().currentX() + width(kSpace) / 4); });
    step([&] { drawBar(x0, y1, x1, y1); });
    if (withArrow) {
        step([&] { drawBar(x1 - 60, y1 - 30, x1, y1); });
        step([&] { drawBar(x1 - 60, y1 + 30, x1, y1); });
    }
    step([&] { drawingSurface().setCurrentY(y0); });
}

// Subscript (direction 1) or superscript (direction -1): 6 twips per point off the line, two points
// smaller from 10 points up.
void script(const QString& text, int direction) {
    std::int16_t s = 0;
    step([&] { s = pointSize(); });
    step([&] { moveY(direction * 6 * s); });
    if (s >= 10) step([&] { drawingSurface().setFontSize(s - 2); });
    step([&] { drawingSurface().print(text); });
    step([&] { moveY(-direction * 6 * s); });
    step([&] { drawingSurface().setFontSize(s); });
}

// Prints characters of the Symbol face, then goes back to the face in use.
void symbol(const QString& characters) {
    QString face;
    step([&] { face = drawingSurface().font().name; });
    step([] { drawingSurface().setFontName(QStringLiteral("Symbol")); });
    step([&] { drawingSurface().print(characters); });
    step([&] { drawingSurface().setFontName(face); });
}

// The one-shot shift of the next text run: a fraction of a line, down when positive.
void offset(double fraction) {
    renderState().DecalageVertical = toInt16(height(kW) * fraction);
}

} // namespace

void SQD(const TagLine&) {
    EtatRendu& e = renderState();
    step([&] { e.RacineX = toInt32(drawingSurface().currentX()); });
    step([&] { e.RacineY = toInt32(drawingSurface().currentY()); });
    step([] {
        InterfaceSurface& s = drawingSurface();
        s.setCurrentX(s.currentX() + 1.5 * s.textWidth(kX));
    });
}

void DGFOND(const TagLine& tag) {
    const std::int16_t n = toInt16(fieldNumber(tag.right(1)));
    renderHost().drawBands(n);
}

void SQF(const TagLine& tag) {
    const EtatRendu& e = renderState();
    std::int32_t h = 0;
    step([&] { h = toInt32(fieldNumber(tag.after(3)) * height(kW)); });
    double xe = 0;
    step([&] { xe = drawingSurface().currentX(); });

    // x coordinates are 16-bit, y coordinates 32-bit.
    std::int16_t x0 = 0, x1 = 0, x2 = 0, x3 = 0;
    std::int32_t y0 = 0, y1 = 0, y2 = 0, y3 = 0;
    step([&] { x0 = toInt16(e.RacineX); });
    step([&] { y0 = toInt32(e.RacineY + h / 2.0); });
    step([&] { x1 = toInt16(e.RacineX + width(kX) / 2); });
    step([&] { y1 = toInt32(e.RacineY + height(kW) / 2 + h / 2.0); });
    step([&] { x2 = toInt16(e.RacineX + width(kX)); });
    step([&] { y2 = toInt32(static_cast<double>(y1) - h); });
    step([&] { x3 = toInt16(xe + width(kX) / 2); });
    y3 = y2;

    std::int32_t penY = 0;
    step([&] { penY = toInt32(drawingSurface().currentY()); });
    step([&] { drawBar(x0, y0, x1, y1); }); // the tick, down
    step([&] { drawBar(x1, y1, x2, y2); }); // the long stroke, up
    step([&] { drawBar(x2, y2, x3, y3); }); // the bar over the radicand
    step([&] { drawingSurface().setCurrentY(penY); });
}

void VA1(const TagLine& tag) {
    highlight(tag.after(3), false, false);
}
void VA2(const TagLine& tag) {
    highlight(tag.after(3), true, false);
}
void VE1(const TagLine& tag) {
    highlight(tag.after(3), false, true);
}
void VE2(const TagLine& tag) {
    highlight(tag.after(3), true, true);
}

void IND(const TagLine& tag) {
    script(tag.after(3), 1);
}
void EXP(const TagLine& tag) {
    script(tag.after(3), -1);
}

void POLY(const TagLine& tag) {
    const QString a = tag.middle(5, 1);
    const QString b = tag.right(1);
    std::int16_t s = 0;
    std::int32_t x0 = 0;
    step([&] { s = pointSize(); });
    step([&] { x0 = toInt32(drawingSurface().currentX()); });
    step([&] { moveY(9 * s); });
    if (s >= 10) step([&] { drawingSurface().setFontSize(s - 2); });
    step([&] { drawingSurface().print(a); }); // the lower index
    step([&] { drawingSurface().setCurrentX(x0); });
    step([&] { moveY(-15 * s); });
    step([&] { drawingSurface().print(b); }); // the upper index
    step([&] { moveY(6 * s); });
    std::int32_t wa = 0, wb = 0;
    step([&] { wa = toInt32(width(a)); });
    step([&] { wb = toInt32(width(b)); });
    step([&] { drawingSurface().setFontSize(s); });
    step([&] { drawingSurface().setCurrentX(x0 + std::max(wa, wb)); });
}

void CHAPEAU(const TagLine&) {
    std::int32_t x0 = 0;
    step([&] { x0 = toInt32(drawingSurface().currentX()); });
    step([] {
        InterfaceSurface& s = drawingSurface();
        s.setFontSize(s.font().size + 2);
    });
    step([] { moveY(-7 * drawingSurface().font().size); });
    step([] { drawingSurface().print(QStringLiteral("^")); });
    step([] { moveY(7 * drawingSurface().font().size); });
    step([] {
        InterfaceSurface& s = drawingSurface();
        s.setFontSize(s.font().size - 2);
    });
    // The next run prints its first character under the hat.
    step([&] { drawingSurface().setCurrentX(x0); });
}

void POINT(const TagLine&) {
    symbol(QString(QChar(0xB7)));
}

void FLECHE(const TagLine&) {
    // Arrow extender, then right arrow: a long arrow.
    symbol(QString(QChar(0xBE)) + QChar(0xAE));
}

void DECABAS(const TagLine&) {
    offset(0.5);
}
void DECABA2(const TagLine&) {
    offset(0.25);
}
void DECAHAU(const TagLine&) {
    offset(-0.5);
}
void DECAHA2(const TagLine&) {
    offset(-0.25);
}

void DECABADEF(const TagLine&) {
    moveY(height(kW) / 2);
}
void DECAHADEF(const TagLine&) {
    moveY(-height(kW) / 2);
}
void DECAB2DEF(const TagLine&) {
    moveY(height(kW) / 4);
}
void DECAH2DEF(const TagLine&) {
    moveY(-height(kW) / 4);
}

void DECLIG(const TagLine& tag) {
    moveY(fieldNumber(tag.after(6)) * height(kW));
}

} // namespace zorv::tags
