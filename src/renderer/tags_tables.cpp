// Table rows: line colours, cells, and the row ends that rule, shade or only close them.
// A row is drawn only when it ends: its cells share the row's top, and its bottom is the
// lowest pen height any cell reached, so the row is as tall as its tallest cell.
#include "renderer/tags.h"

#include "common/numbers.h"
#include "common/palette.h"
#include "common/resume.h"
#include "renderer/render_host.h"
#include "renderer/table_shading.h"

#include <algorithm>
#include <optional>

namespace zorv::tags {

namespace {

constexpr std::int16_t kTrue = -1;
constexpr int kLastTableColumn = 30;

// A line colour entry (1 top, 2 bottom, 3 left, 4 inner verticals, 5 right) becomes palette
// colour nn; a number outside the palette leaves it as it was.
void lineColour(const TagLine& tag, int entry) {
    const int n = toInt16(fieldNumber(tag.right(2)));
    renderState().CouleursTableau[entry] = paletteColour(n);
}

// The row's bottom takes in the cell just written: the lowest pen height so far.
void takeCellBottom() {
    EtatRendu& e = renderState();
    const double y = drawingSurface().currentY();
    if (y > e.BasLigneTableau) e.BasLigneTableau = toInt32(y);
}

// What every row end does first: the row closes and its bottom takes in the last cell.
void closeRow() {
    renderState().DansTableau = 0;
    step(takeCellBottom);
}

// The row's box: the first column's left border to the last cell's right edge, which is
// that cell's inner right edge plus its 8-pixel padding, formed in 16 bits.
struct RowFrame {
    std::int32_t left, top, bottom;
    std::optional<std::int32_t> rightIfValid;

    // A right edge that overflowed fails every line that uses it.
    std::int32_t right() const {
        if (!rightIfValid) throw OverflowError();
        return *rightIfValid;
    }
};

RowFrame rowFrame() {
    const EtatRendu& e = renderState();
    RowFrame c{e.ColonnesTableau[1], e.HautLigneTableau, e.BasLigneTableau, std::nullopt};
    step([&] { c.rightIfValid = addInt16(e.MargeDroite, 120); });
    return c;
}

// Top, bottom, left, inner verticals and right, each in its colour.
void setRow() {
    const EtatRendu& e = renderState();
    const RowFrame c = rowFrame();
    const std::int32_t left = c.left, top = c.top, bottom = c.bottom;

    step([&] { drawingSurface().line(left, top, c.right(), top, e.CouleursTableau[1]); });
    step([&] { drawingSurface().line(left, bottom, c.right(), bottom, e.CouleursTableau[2]); });
    step([&] { drawingSurface().line(left, top, left, bottom, e.CouleursTableau[3]); });
    // Column numbers beyond the array have no border to draw.
    const int last = std::min<int>(e.DerniereColonne, kLastTableColumn);
    for (int i = 2; i <= last; ++i) {
        const std::int32_t x = e.ColonnesTableau[static_cast<size_t>(i)];
        step([&] { drawingSurface().line(x, top, x, bottom, e.CouleursTableau[4]); });
    }
    step([&] {
        const std::int32_t right = c.right();
        drawingSurface().line(right, top, right, bottom, e.CouleursTableau[5]);
    });
}

// Back to the page's text edges, the pen at the left edge just under the row.
void afterLine() {
    EtatRendu& e = renderState();
    e.MargeGauche = 0;
    step([&] {
        e.MargeDroite = e.EnImpression ? toInt16(600 * renderHost().twipsPerPixelY())
                                       : toInt16(drawingSurface().scaleWidth());
    });
    step([&] { drawingSurface().setCurrentX(e.MargeGauche); });
    step([&] { drawingSurface().setCurrentY(e.BasLigneTableau); });
}

} // namespace

void TCH(const TagLine& tag) {
    lineColour(tag, 1);
}
void TCB(const TagLine& tag) {
    lineColour(tag, 2);
}
void TCG(const TagLine& tag) {
    lineColour(tag, 3);
}
void TCI(const TagLine& tag) {
    lineColour(tag, 4);
}
void TCD(const TagLine& tag) {
    lineColour(tag, 5);
}

void TAB(const TagLine& tag) {
    EtatRendu& e = renderState();
    if (e.DansTableau) {
        // A later cell of the open row starts again at the row's top.
        step(takeCellBottom);
        step([&] { drawingSurface().setCurrentY(e.HautLigneTableau); });
    } else {
        e.DansTableau = kTrue;
        step([&] { e.HautLigneTableau = toInt32(drawingSurface().currentY()); });
        e.BasLigneTableau = 0;
    }
    step([&] { e.MargeGauche = toInt16(15 * fieldNumber(tag.middle(4, 3)) + 120); });
    step([&] { e.MargeDroite = toInt16(15 * fieldNumber(tag.middle(7, 3)) - 120); });
    step([&] { e.DerniereColonne = toInt16(fieldNumber(tag.middle(10, 2))); });
    step([&] {
        const int c = e.DerniereColonne;
        if (c < 0 || c > kLastTableColumn) throw StepError("column out of range");
        e.ColonnesTableau[static_cast<size_t>(c)] = addInt16(e.MargeGauche, -120);
    });
    step([&] { drawingSurface().setCurrentX(e.MargeGauche); });
}

void FINTAB(const TagLine&) {
    closeRow();
    setRow();
    afterLine();
}

void FINTAC(const TagLine& tag) {
    closeRow();
    std::int16_t n = 0;
    step([&] { n = toInt16(fieldNumber(tag.right(2))); });
    const RowFrame c = rowFrame();
    step([&] { shadeRow(n, c.left, c.top, c.right(), c.bottom); });
    afterLine();
}

void FINITAB(const TagLine&) {
    closeRow();
    afterLine();
}

void FTABRET(const TagLine&) {
    closeRow();
    setRow();
    EtatRendu& e = renderState();
    // The right edge stays the last cell's: only the left edge goes back to the page's.
    e.MargeGauche = 0;
    step([] { drawingSurface().setCurrentX(0); });
    step([&] { drawingSurface().setCurrentY(e.HautLigneTableau); });
}

} // namespace zorv::tags
