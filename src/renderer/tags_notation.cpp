// Scientific notation: radicals, bars and arrows, indices, hat, Symbol characters, vertical
// shifts; and the window bands. Everything is measured in the current font, so the notation
// follows the font size. The texts printed here go straight to the surface: alignment,
// relief and the one-shot shift belong to text runs only.
#include "renderer/tags.h"

#include "common/numbers.h"
#include "common/resume.h"
#include "renderer/hote_rendu.h"

#include <algorithm>

namespace zorv::tags {

namespace {

const QString kX = QStringLiteral("X");
const QString kW = QStringLiteral("W");
const QString kBlanc = QStringLiteral(" ");

double largeur(const QString& t) {
    return surfaceDessin().textWidth(t);
}
double hauteur(const QString& t) {
    return surfaceDessin().textHeight(t);
}

void deplacerY(double dy) {
    InterfaceSurface& s = surfaceDessin();
    s.setCurrentY(s.currentY() + dy);
}

void trait(double x1, double y1, double x2, double y2) {
    InterfaceSurface& s = surfaceDessin();
    s.line(x1, y1, x2, y2, s.foreColor());
}

// The font size rounded to whole points, as the notation reads it.
std::int16_t taillePoints() {
    return toInt16(surfaceDessin().font().size);
}

// A bar along the top of the text, a quarter blank beyond it on each side; `abaisse` puts it
// 2 pixels lower; `fleche` adds an arrow head at its right end.
void surligner(const QString& texte, bool abaisse, bool fleche) {
    std::int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    step([&] { x0 = toInt32(surfaceDessin().currentX() - largeur(kBlanc) / 4); });
    step([&] { y0 = toInt32(surfaceDessin().currentY()); });
    step([&] { surfaceDessin().print(texte); });
    y1 = abaisse ? y0 + 30 : y0;
    step([&] { x1 = toInt32(surfaceDessin().currentX() + largeur(kBlanc) / 4); });
    step([&] { trait(x0, y1, x1, y1); });
    if (fleche) {
        step([&] { trait(x1 - 60, y1 - 30, x1, y1); });
        step([&] { trait(x1 - 60, y1 + 30, x1, y1); });
    }
    step([&] { surfaceDessin().setCurrentY(y0); });
}

// Subscript (sens 1) or superscript (sens -1): 6 twips per point off the line, two points
// smaller from 10 points up.
void indice(const QString& texte, int sens) {
    std::int16_t s = 0;
    step([&] { s = taillePoints(); });
    step([&] { deplacerY(sens * 6 * s); });
    if (s >= 10) step([&] { surfaceDessin().setFontSize(s - 2); });
    step([&] { surfaceDessin().print(texte); });
    step([&] { deplacerY(-sens * 6 * s); });
    step([&] { surfaceDessin().setFontSize(s); });
}

// Prints characters of the Symbol face, then goes back to the face in use.
void symbole(const QString& caracteres) {
    QString face;
    step([&] { face = surfaceDessin().font().name; });
    step([] { surfaceDessin().setFontName(QStringLiteral("Symbol")); });
    step([&] { surfaceDessin().print(caracteres); });
    step([&] { surfaceDessin().setFontName(face); });
}

// The one-shot shift of the next text run: a fraction of a line, down when positive.
void decalage(double fraction) {
    renderState().DecalageVertical = toInt16(hauteur(kW) * fraction);
}

} // namespace

void SQD(const TagLine&) {
    EtatRendu& e = renderState();
    step([&] { e.RacineX = toInt32(surfaceDessin().currentX()); });
    step([&] { e.RacineY = toInt32(surfaceDessin().currentY()); });
    step([] {
        InterfaceSurface& s = surfaceDessin();
        s.setCurrentX(s.currentX() + 1.5 * s.textWidth(kX));
    });
}

void DGFOND(const TagLine& tag) {
    const std::int16_t n = toInt16(fieldNumber(tag.right(1)));
    hoteRendu().dessinerBandes(n);
}

void SQF(const TagLine& tag) {
    const EtatRendu& e = renderState();
    std::int32_t h = 0;
    step([&] { h = toInt32(fieldNumber(tag.after(3)) * hauteur(kW)); });
    double xe = 0;
    step([&] { xe = surfaceDessin().currentX(); });

    // x coordinates are 16-bit, y coordinates 32-bit.
    std::int16_t x0 = 0, x1 = 0, x2 = 0, x3 = 0;
    std::int32_t y0 = 0, y1 = 0, y2 = 0, y3 = 0;
    step([&] { x0 = toInt16(e.RacineX); });
    step([&] { y0 = toInt32(e.RacineY + h / 2.0); });
    step([&] { x1 = toInt16(e.RacineX + largeur(kX) / 2); });
    step([&] { y1 = toInt32(e.RacineY + hauteur(kW) / 2 + h / 2.0); });
    step([&] { x2 = toInt16(e.RacineX + largeur(kX)); });
    step([&] { y2 = toInt32(static_cast<double>(y1) - h); });
    step([&] { x3 = toInt16(xe + largeur(kX) / 2); });
    y3 = y2;

    std::int32_t yPlume = 0;
    step([&] { yPlume = toInt32(surfaceDessin().currentY()); });
    step([&] { trait(x0, y0, x1, y1); }); // the tick, down
    step([&] { trait(x1, y1, x2, y2); }); // the long stroke, up
    step([&] { trait(x2, y2, x3, y3); }); // the bar over the radicand
    step([&] { surfaceDessin().setCurrentY(yPlume); });
}

void VA1(const TagLine& tag) {
    surligner(tag.after(3), false, false);
}
void VA2(const TagLine& tag) {
    surligner(tag.after(3), true, false);
}
void VE1(const TagLine& tag) {
    surligner(tag.after(3), false, true);
}
void VE2(const TagLine& tag) {
    surligner(tag.after(3), true, true);
}

void IND(const TagLine& tag) {
    indice(tag.after(3), 1);
}
void EXP(const TagLine& tag) {
    indice(tag.after(3), -1);
}

void POLY(const TagLine& tag) {
    const QString a = tag.middle(5, 1);
    const QString b = tag.right(1);
    std::int16_t s = 0;
    std::int32_t x0 = 0;
    step([&] { s = taillePoints(); });
    step([&] { x0 = toInt32(surfaceDessin().currentX()); });
    step([&] { deplacerY(9 * s); });
    if (s >= 10) step([&] { surfaceDessin().setFontSize(s - 2); });
    step([&] { surfaceDessin().print(a); }); // the lower index
    step([&] { surfaceDessin().setCurrentX(x0); });
    step([&] { deplacerY(-15 * s); });
    step([&] { surfaceDessin().print(b); }); // the upper index
    step([&] { deplacerY(6 * s); });
    std::int32_t wa = 0, wb = 0;
    step([&] { wa = toInt32(largeur(a)); });
    step([&] { wb = toInt32(largeur(b)); });
    step([&] { surfaceDessin().setFontSize(s); });
    step([&] { surfaceDessin().setCurrentX(x0 + std::max(wa, wb)); });
}

void CHAPEAU(const TagLine&) {
    std::int32_t x0 = 0;
    step([&] { x0 = toInt32(surfaceDessin().currentX()); });
    step([] {
        InterfaceSurface& s = surfaceDessin();
        s.setFontSize(s.font().size + 2);
    });
    step([] { deplacerY(-7 * surfaceDessin().font().size); });
    step([] { surfaceDessin().print(QStringLiteral("^")); });
    step([] { deplacerY(7 * surfaceDessin().font().size); });
    step([] {
        InterfaceSurface& s = surfaceDessin();
        s.setFontSize(s.font().size - 2);
    });
    // The next run prints its first character under the hat.
    step([&] { surfaceDessin().setCurrentX(x0); });
}

void POINT(const TagLine&) {
    symbole(QString(QChar(0xB7)));
}

void FLECHE(const TagLine&) {
    // Arrow extender, then right arrow: a long arrow.
    symbole(QString(QChar(0xBE)) + QChar(0xAE));
}

void DECABAS(const TagLine&) {
    decalage(0.5);
}
void DECABA2(const TagLine&) {
    decalage(0.25);
}
void DECAHAU(const TagLine&) {
    decalage(-0.5);
}
void DECAHA2(const TagLine&) {
    decalage(-0.25);
}

void DECABADEF(const TagLine&) {
    deplacerY(hauteur(kW) / 2);
}
void DECAHADEF(const TagLine&) {
    deplacerY(-hauteur(kW) / 2);
}
void DECAB2DEF(const TagLine&) {
    deplacerY(hauteur(kW) / 4);
}
void DECAH2DEF(const TagLine&) {
    deplacerY(-hauteur(kW) / 4);
}

void DECLIG(const TagLine& tag) {
    deplacerY(fieldNumber(tag.after(6)) * hauteur(kW));
}

} // namespace zorv::tags
