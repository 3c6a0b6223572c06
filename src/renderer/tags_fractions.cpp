// Fractions, line spacing, the STAY position and the bond strokes of chemical formulas. All
// of them measure in the current font: w is the width of "W", h the height of a text line.
#include "renderer/tags.h"

#include "common/numbers.h"
#include "common/resume.h"

#include <algorithm>

namespace zorv::tags {

namespace {

const QString kW = QStringLiteral("W");

double widthW() {
    return drawingSurface().textWidth(kW);
}
double heightW() {
    return drawingSurface().textHeight(kW);
}

void drawBar(double x1, double y1, double x2, double y2) {
    InterfaceSurface& s = drawingSurface();
    s.line(x1, y1, x2, y2, s.foreColor());
}

// One bond stroke in the cell of w x h whose top-left corner is the pen, given as fractions
// of the cell; the pen ends at the stroke's end, or stays where it was when `keepPen`.
void bond(double fx1, double fy1, double fx2, double fy2, bool keepPen) {
    std::int32_t x = 0, y = 0;
    if (keepPen) {
        step([&] { x = toInt32(drawingSurface().currentX()); });
        step([&] { y = toInt32(drawingSurface().currentY()); });
    }
    step([&] {
        InterfaceSurface& s = drawingSurface();
        const double px = s.currentX(), py = s.currentY();
        const double w = widthW(), h = heightW();
        drawBar(px + fx1 * w, py + fy1 * h, px + fx2 * w, py + fy2 * h);
    });
    if (keepPen) {
        step([&] { drawingSurface().setCurrentX(x); });
        step([&] { drawingSurface().setCurrentY(y); });
    }
}

} // namespace

void FRAC(const TagLine& tag) {
    const auto parts = splitCaptionCode(tag, 4);
    if (!parts) return;
    const QString& numerator = parts->first;
    const QString& denominator = parts->second;
    InterfaceSurface* s = nullptr;
    step([&] { s = &drawingSurface(); });
    if (!s) return;

    std::int16_t wn = 0, wd = 0, width = 0, x0 = 0;
    std::int32_t y0 = 0;
    double h = 0;
    step([&] { wn = toInt16(s->textWidth(numerator)); });
    step([&] { wd = toInt16(s->textWidth(denominator)); });
    width = std::max(wn, wd);
    step([&] { x0 = toInt16(s->currentX()); });
    step([&] { y0 = toInt32(s->currentY()); });
    step([&] { h = s->textHeight(kW); });

    // Both parts centred on the wider one, the bar on the middle of the line.
    step([&] { s->setCurrentY(y0 - h / 2); });
    step([&] { s->setCurrentX(x0 + (width - wn) / 2.0); });
    step([&] { s->print(numerator); });
    step([&] { s->setCurrentY(y0 + h / 2); });
    step([&] { s->setCurrentX(x0 + (width - wd) / 2.0); });
    step([&] { s->print(denominator); });
    step([&] { drawBar(x0, y0 + h / 2, addInt16(x0, width), y0 + h / 2); });
    step([&] { s->setCurrentY(y0); });
    step([&] { s->setCurrentX(addInt16(x0, width)); });
}

void INTER(const TagLine& tag) {
    renderState().Interligne = static_cast<float>(fieldNumber(tag.right(4)));
}

void NUMERATEUR(const TagLine&) {
    EtatRendu& e = renderState();
    step([&] { e.FractionDebutX = toInt16(drawingSurface().currentX()); });
    step([] {
        InterfaceSurface& s = drawingSurface();
        s.setCurrentY(s.currentY() - heightW() / 2);
    });
}

void DENOMINATEUR(const TagLine&) {
    EtatRendu& e = renderState();
    step([&] { e.FractionFinX = toInt16(drawingSurface().currentX()); });
    step([&] { drawingSurface().setCurrentX(e.FractionDebutX); });
    step([] {
        InterfaceSurface& s = drawingSurface();
        s.setCurrentY(s.currentY() + heightW());
    });
}

void FINFRAC(const TagLine&) {
    EtatRendu& e = renderState();
    step([&] {
        const double x = drawingSurface().currentX();
        if (x > e.FractionFinX) e.FractionFinX = toInt16(x);
    });
    // The bar along the top of the denominator leaves the pen at its right end.
    step([&] {
        const double y = drawingSurface().currentY();
        drawBar(e.FractionDebutX, y, e.FractionFinX, y);
    });
    step([] {
        InterfaceSurface& s = drawingSurface();
        s.setCurrentY(s.currentY() - heightW() / 2);
    });
}

void returnToStay(const TagLine&) {
    EtatRendu& e = renderState();
    if (!e.RetourPrevu) return;
    step([&] { drawingSurface().setCurrentX(e.RetourX); });
    step([&] { drawingSurface().setCurrentY(e.RetourY); });
    e.RetourPrevu = false;
}

void STAY(const TagLine&) {
    EtatRendu& e = renderState();
    step([&] { e.RetourY = toInt32(drawingSurface().currentY()); });
    step([&] { e.RetourX = toInt32(drawingSurface().currentX()); });
    e.RetourPrevu = true;
}

// Horizontal at mid-height, vertical through the middle, diagonals from 0.2 to 0.8 of the
// cell falling (K003) and rising (K004) to the right.
void K001(const TagLine&) {
    bond(0, 0.5, 1, 0.5, false);
}
void K002(const TagLine&) {
    bond(0.5, 0, 0.5, 1, false);
}
void K003(const TagLine&) {
    bond(0.2, 0.2, 0.8, 0.8, false);
}
void K004(const TagLine&) {
    bond(0.8, 0.2, 0.2, 0.8, false);
}
void K101(const TagLine&) {
    bond(0, 0.5, 1, 0.5, true);
}
void K102(const TagLine&) {
    bond(0.5, 0, 0.5, 1, true);
}
void K103(const TagLine&) {
    bond(0.2, 0.2, 0.8, 0.8, true);
}
void K104(const TagLine&) {
    bond(0.8, 0.2, 0.2, 0.8, true);
}

} // namespace zorv::tags
