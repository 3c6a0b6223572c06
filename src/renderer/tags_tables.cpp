// Table rows: line colours, cells, and the row ends that rule, shade or only close them.
// A row is drawn only when it ends: its cells share the row's top, and its bottom is the
// lowest pen height any cell reached, so the row is as tall as its tallest cell.
#include "renderer/tags.h"

#include "common/numbers.h"
#include "common/palette.h"
#include "common/resume.h"
#include "renderer/hote_rendu.h"
#include "renderer/table_shading.h"

#include <algorithm>
#include <optional>

namespace zorv::tags {

namespace {

constexpr std::int16_t kVrai = -1;
constexpr int kDerniereColonneTableau = 30;

// A line colour entry (1 top, 2 bottom, 3 left, 4 inner verticals, 5 right) becomes palette
// colour nn; a number outside the palette leaves it as it was.
void couleurTrait(const TagLine& tag, int entree) {
    const int n = toInt16(fieldNumber(tag.right(2)));
    renderState().CouleursTableau[entree] = paletteColour(n);
}

// The row's bottom takes in the cell just written: the lowest pen height so far.
void prendreBasCellule() {
    EtatRendu& e = renderState();
    const double y = surfaceDessin().currentY();
    if (y > e.BasLigneTableau) e.BasLigneTableau = toInt32(y);
}

// What every row end does first: the row closes and its bottom takes in the last cell.
void fermerLigne() {
    renderState().DansTableau = 0;
    step(prendreBasCellule);
}

// The row's box: the first column's left border to the last cell's right edge, which is
// that cell's inner right edge plus its 8-pixel padding, formed in 16 bits.
struct Cadre {
    std::int32_t gauche, haut, bas;
    std::optional<std::int32_t> droiteSiValide;

    // A right edge that overflowed fails every line that uses it.
    std::int32_t droite() const {
        if (!droiteSiValide) throw OverflowError();
        return *droiteSiValide;
    }
};

Cadre cadreLigne() {
    const EtatRendu& e = renderState();
    Cadre c{e.ColonnesTableau[1], e.HautLigneTableau, e.BasLigneTableau, std::nullopt};
    step([&] { c.droiteSiValide = addInt16(e.MargeDroite, 120); });
    return c;
}

// Top, bottom, left, inner verticals and right, each in its colour.
void reglerLigne() {
    const EtatRendu& e = renderState();
    const Cadre c = cadreLigne();
    const std::int32_t gauche = c.gauche, haut = c.haut, bas = c.bas;

    step([&] { surfaceDessin().line(gauche, haut, c.droite(), haut, e.CouleursTableau[1]); });
    step([&] { surfaceDessin().line(gauche, bas, c.droite(), bas, e.CouleursTableau[2]); });
    step([&] { surfaceDessin().line(gauche, haut, gauche, bas, e.CouleursTableau[3]); });
    // Column numbers beyond the array have no border to draw.
    const int derniere = std::min<int>(e.DerniereColonne, kDerniereColonneTableau);
    for (int i = 2; i <= derniere; ++i) {
        const std::int32_t x = e.ColonnesTableau[static_cast<size_t>(i)];
        step([&] { surfaceDessin().line(x, haut, x, bas, e.CouleursTableau[4]); });
    }
    step([&] {
        const std::int32_t droite = c.droite();
        surfaceDessin().line(droite, haut, droite, bas, e.CouleursTableau[5]);
    });
}

// Back to the page's text edges, the pen at the left edge just under the row.
void apresLigne() {
    EtatRendu& e = renderState();
    e.MargeGauche = 0;
    step([&] {
        e.MargeDroite = e.EnImpression ? toInt16(600 * hoteRendu().twipsParPixelY())
                                       : toInt16(surfaceDessin().scaleWidth());
    });
    step([&] { surfaceDessin().setCurrentX(e.MargeGauche); });
    step([&] { surfaceDessin().setCurrentY(e.BasLigneTableau); });
}

} // namespace

void TCH(const TagLine& tag) {
    couleurTrait(tag, 1);
}
void TCB(const TagLine& tag) {
    couleurTrait(tag, 2);
}
void TCG(const TagLine& tag) {
    couleurTrait(tag, 3);
}
void TCI(const TagLine& tag) {
    couleurTrait(tag, 4);
}
void TCD(const TagLine& tag) {
    couleurTrait(tag, 5);
}

void TAB(const TagLine& tag) {
    EtatRendu& e = renderState();
    if (e.DansTableau) {
        // A later cell of the open row starts again at the row's top.
        step(prendreBasCellule);
        step([&] { surfaceDessin().setCurrentY(e.HautLigneTableau); });
    } else {
        e.DansTableau = kVrai;
        step([&] { e.HautLigneTableau = toInt32(surfaceDessin().currentY()); });
        e.BasLigneTableau = 0;
    }
    step([&] { e.MargeGauche = toInt16(15 * fieldNumber(tag.middle(4, 3)) + 120); });
    step([&] { e.MargeDroite = toInt16(15 * fieldNumber(tag.middle(7, 3)) - 120); });
    step([&] { e.DerniereColonne = toInt16(fieldNumber(tag.middle(10, 2))); });
    step([&] {
        const int c = e.DerniereColonne;
        if (c < 0 || c > kDerniereColonneTableau) throw StepError("column out of range");
        e.ColonnesTableau[static_cast<size_t>(c)] = addInt16(e.MargeGauche, -120);
    });
    step([&] { surfaceDessin().setCurrentX(e.MargeGauche); });
}

void FINTAB(const TagLine&) {
    fermerLigne();
    reglerLigne();
    apresLigne();
}

void FINTAC(const TagLine& tag) {
    fermerLigne();
    std::int16_t n = 0;
    step([&] { n = toInt16(fieldNumber(tag.right(2))); });
    const Cadre c = cadreLigne();
    step([&] { ombrerLigne(n, c.gauche, c.haut, c.droite(), c.bas); });
    apresLigne();
}

void FINITAB(const TagLine&) {
    fermerLigne();
    apresLigne();
}

void FTABRET(const TagLine&) {
    fermerLigne();
    reglerLigne();
    EtatRendu& e = renderState();
    // The right edge stays the last cell's: only the left edge goes back to the page's.
    e.MargeGauche = 0;
    step([] { surfaceDessin().setCurrentX(0); });
    step([&] { surfaceDessin().setCurrentY(e.HautLigneTableau); });
}

} // namespace zorv::tags
