// Text style tags: font size, bold, italic, underline, alignment, colour, face, centring of
// the next run, relief, and the surface-enlarging PLOUF.
#include "renderer/tags.h"

#include "common/numbers.h"
#include "common/palette.h"
#include "common/resume.h"

#include <array>
#include <optional>

namespace zorv::tags {

namespace {

// Text colours of the colour tag, by number.
std::optional<Colour> textColour(int n) {
    switch (n) {
    case 0:
        return paletteColour(0);
    case 1:
        return paletteColour(1);
    case 2:
        return rgb(0, 0, 200);
    case 3:
        return paletteColour(9);
    case 4:
        return paletteColour(2);
    case 5:
        return paletteColour(4);
    case 6:
        return rgb(90, 90, 210);
    case 7:
        return paletteColour(10);
    case 8:
        return rgb(180, 100, 0);
    case 9:
        return rgb(30, 180, 80);
    case 10:
        return paletteColour(8);
    case 11:
        return paletteColour(12);
    case 12:
        return rgb(0, 192, 0);
    case 13:
        return rgb(128, 128, 255);
    case 14:
        return rgb(0, 192, 192);
    default:
        return std::nullopt;
    }
}

// Faces of the face tag, by number; any other number names no face.
QString face(int n) {
    static const std::array<QString, 5> faces{
        QStringLiteral("Arial"), QStringLiteral("Symbol"), QStringLiteral("Times new roman"),
        QStringLiteral("Wingdings"), QStringLiteral("Comic Sans MS")};
    return n >= 0 && n < static_cast<int>(faces.size()) ? faces[n] : QString();
}

void setAlignment(std::int16_t a) {
    renderState().Alignement = a;
}

} // namespace

void SI(const TagLine& tag) {
    drawingSurface().setFontSize(fieldNumber(tag.right(2)));
}

void BOL1(const TagLine&) {
    drawingSurface().setFontBold(true);
}
void BOL0(const TagLine&) {
    drawingSurface().setFontBold(false);
}
void ITA1(const TagLine&) {
    drawingSurface().setFontItalic(true);
}
void ITA0(const TagLine&) {
    drawingSurface().setFontItalic(false);
}
void UND1(const TagLine&) {
    drawingSurface().setFontUnderline(true);
}
void UND0(const TagLine&) {
    drawingSurface().setFontUnderline(false);
}

void ALGA(const TagLine&) {
    setAlignment(0);
}
void ALCE(const TagLine&) {
    setAlignment(1);
}
void ALDR(const TagLine&) {
    setAlignment(2);
}

void PLOUF(const TagLine&) {
    if (renderState().EnImpression) return;
    step([] { drawingSurface().refresh(); });
    step([] {
        InterfaceSurface& s = drawingSurface();
        s.setHeight(s.height() + 1000);
    });
}

void C(const TagLine& tag) {
    const int n = toInt16(fieldNumber(tag.right(3)));
    if (const auto colour = textColour(n)) drawingSurface().setForeColor(*colour);
}

void FEINC(const TagLine& tag) {
    const EtatRendu& e = renderState();
    InterfaceSurface& s = drawingSurface();
    const std::int16_t margins = addInt16(e.MargeGauche, e.MargeDroite);
    s.setCurrentX((margins - s.textWidth(tag.after(5))) / 2);
}

void FONT(const TagLine& tag) {
    std::int32_t h1 = 0;
    std::int32_t h2 = 0;
    QString name;
    step([&] { name = face(toInt16(fieldNumber(tag.right(2)))); });
    step([&] { h1 = toInt32(drawingSurface().textHeight(QStringLiteral("a"))); });
    step([&] { drawingSurface().setFontName(name); });
    step([&] { h2 = toInt32(drawingSurface().textHeight(QStringLiteral("a"))); });
    step([&] {
        InterfaceSurface& s = drawingSurface();
        s.setCurrentY(s.currentY() + h1 - h2);
    });
}

void RELIEF(const TagLine& tag) {
    EtatRendu& e = renderState();
    step([&] { e.EpaisseurRelief = toInt16(fieldNumber(tag.middle(7, 1))); });
    step([&] { e.CouleurRelief = toInt16(fieldNumber(tag.right(2))); });
}

} // namespace zorv::tags
