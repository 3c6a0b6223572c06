// Images, surface switches and sizes, pen positioning, box widths and rectangles.
#include "common/numbers.h"
#include "common/palette.h"
#include "common/resume.h"
#include "platform/forms/picture_file.h"
#include "renderer/render.h"
#include "renderer/render_host.h"
#include "renderer/tags.h"

namespace zorv::tags {

namespace {

using Box = RenderHost::Box;

// A numeric field as the tags store it: a 16-bit whole number.
std::int16_t number16(const QString& field) {
    return toInt16(fieldNumber(field));
}

InterfaceSurface& requiredBox(Box which) {
    InterfaceSurface* s = renderHost().box(which);
    if (!s) throw StepError("no such box");
    return *s;
}

// The main window's boxes are switched and sized only from a screen rendering on one of
// them: on paper, or in another window's box, the rest of the page stays on the surface it
// is drawn on instead of going to boxes of a window the reader is not looking at.
bool onWindowBoxes() {
    const EtatRendu& e = renderState();
    if (e.EnImpression != 0 || !e.SurfaceDessin) return false;
    RenderHost& host = renderHost();
    for (Box b : {Box::Title, Box::Text, Box::Picture})
        if (host.box(b) == e.SurfaceDessin) return true;
    return false;
}

// The image painter: mode 0 at the pen, 1 at the pen then the pen below it, 2 stretched to
// the six size digits that end the name, the pen below it.
void DessinerImage(const QString& name, int mode) {
    EtatRendu& e = renderState();
    RenderHost& host = renderHost();
    e.FichierImage = name;

    std::int32_t w = 0;
    std::int32_t h = 0;
    if (mode == 2) {
        const qsizetype length = name.size();
        step([&] {
            if (length < 6) throw StepError("no size digits");
            e.FichierImage = name.left(length - 6);
        });
        step([&] {
            if (length < 6) throw StepError("no size digits");
            w = 15 * std::int32_t{number16(name.mid(length - 6, 3))};
        });
        step([&] { h = 15 * std::int32_t{number16(name.right(3))}; });
    }

    step([&] { host.findDataFile(e.FichierImage); });
    if (e.FichierImage.isEmpty()) return;

    // A file that holds no picture leaves Imagaff with the picture it had, and its size.
    step([&] { host.loadImagaff(e.FichierImage); });

    std::int32_t width = 0;
    if (mode == 2)
        width = w;
    else
        step([&] { width = toInt16(host.imagaffWidth()); });

    if (e.Alignement == 1) {
        step([&] {
            InterfaceSurface& s = drawingSurface();
            const std::int16_t margins = addInt16(e.MargeGauche, e.MargeDroite);
            const std::int32_t remainder =
                mode == 2 ? toInt32(double(margins) - width) : addInt16(margins, -width);
            s.setCurrentX(remainder / 2.0);
        });
    } else if (e.Alignement == 2) {
        step([&] {
            InterfaceSurface& s = drawingSurface();
            s.setCurrentX(mode == 2 ? toInt32(double(e.MargeDroite) - width)
                                    : addInt16(e.MargeDroite, -width));
        });
    }

    // Painted from the file again: a file that is no picture paints nothing.
    step([&] {
        InterfaceSurface& s = drawingSurface();
        const QImage image = readPicture(e.FichierImage);
        if (mode == 2)
            s.paintPicture(image, e.FichierImage, s.currentX(), s.currentY(), w, h);
        else
            s.paintPicture(image, e.FichierImage, s.currentX(), s.currentY());
    });

    if (mode == 1)
        step([&] {
            InterfaceSurface& s = drawingSurface();
            s.setCurrentY(s.currentY() + host.imagaffHeight());
        });
    else if (mode == 2)
        step([&] {
            InterfaceSurface& s = drawingSurface();
            s.setCurrentY(s.currentY() + h);
        });
}

void switchTo(Box which) {
    step([&] {
        InterfaceSurface& s = requiredBox(which);
        renderState().SurfaceDessin = &s;
        renderHost().surfaceChosen(s);
    });
}

} // namespace

void IJA(const TagLine& tag) {
    std::int16_t n = 0;
    step([&] { n = number16(tag.right(2)); });
    step([&] {
        InterfaceSurface& s = drawingSurface();
        s.paintPicture(renderHost().listImage(1, n), QStringLiteral("ImageList1(%1)").arg(n),
                       s.currentX(), s.currentY());
    });
    // The list's pictures are 32 pixels wide, a missing one too.
    step([] {
        InterfaceSurface& s = drawingSurface();
        s.setCurrentX(s.currentX() + 32 * renderHost().twipsPerPixelX());
    });
}

void IMA(const TagLine& tag) {
    DessinerImage(tag.after(3), 0);
}

void IXA(const TagLine& tag) {
    DessinerImage(tag.after(3), 1);
}

void OBJ(const TagLine& tag) {
    const QString argument = tag.after(3);
    if (onWindowBoxes()) {
        if (argument == QLatin1String("TIT")) switchTo(Box::Title);
        if (argument == QLatin1String("ILLUS")) switchTo(Box::Picture);
        if (argument == QLatin1String("PRINCIPAL")) switchTo(Box::Text);
        if (argument == QLatin1String("TAILLE"))
            step([] {
                InterfaceSurface& s = drawingSurface();
                s.setHeight(s.currentY() / renderHost().twipsPerPixelY());
            });
        // Whatever the argument, the surface now current starts afresh.
        InitialiserRendu();
        return;
    }
    // On paper and in another window's box the title, the illustration and the text follow
    // one another down the same surface: each part starts afresh below the one before, where
    // the reset puts the pen when FinPage names a height.
    EtatRendu& e = renderState();
    const std::int32_t finPage = e.FinPage;
    step([&] { e.FinPage = toInt32(drawingSurface().currentY()); });
    InitialiserRendu();
    e.FinPage = finPage;
}

void IHDEF(const TagLine& tag) {
    DessinerImage(tag.after(5), 2);
}

void POX(const TagLine& tag) {
    drawingSurface().setCurrentX(mulInt16(15, number16(tag.right(3))));
}

void PIX(const TagLine& tag) {
    InterfaceSurface& s = drawingSurface();
    s.setCurrentX(s.currentX() + mulInt16(15, number16(tag.right(3))));
}

void PIY(const TagLine& tag) {
    InterfaceSurface& s = drawingSurface();
    s.setCurrentY(s.currentY() + mulInt16(15, number16(tag.right(3))));
}

void LARGEUR(const TagLine& tag) {
    if (!onWindowBoxes()) return;
    std::int16_t illustration = 0;
    std::int16_t text = 0;
    step([&] { illustration = number16(tag.middle(8, 3)); });
    step([&] { text = number16(tag.right(3)); });
    step([&] { requiredBox(Box::Text).setWidth(text); });
    step([&] { requiredBox(Box::Picture).setWidth(illustration); });
    if (illustration != 0) step([] { requiredBox(Box::Picture).setHeight(420); });
}

void RECT(const TagLine& tag) {
    const EtatRendu& e = renderState();
    std::int16_t w = 0;
    std::int16_t h = 0;
    step([&] { w = number16(tag.middle(5, 3)); });
    step([&] { h = number16(tag.right(3)); });

    if (e.Alignement == 0) {
        step([&] {
            InterfaceSurface& s = drawingSurface();
            const double x = s.currentX();
            const double y = s.currentY();
            s.line(x, y, x + mulInt16(15, w), y + mulInt16(15, h), s.foreColor(),
                   InterfaceSurface::LineStyle::Filled);
        });
        return;
    }

    // Centred and right alignment both centre the box, and outline it in black.
    std::int16_t c = 0;
    std::int16_t k = 0;
    std::int32_t y = 0;
    step([&] { c = toInt16(addInt16(e.MargeGauche, e.MargeDroite) / 2.0); });
    step([&] { k = toInt16(w / 2.0); });
    step([&] { y = toInt32(drawingSurface().currentY()); });
    step([&] {
        InterfaceSurface& s = drawingSurface();
        const double top = s.currentY();
        s.line(addInt16(c, -mulInt16(15, k)), top, addInt16(c, mulInt16(15, k)),
               top + mulInt16(15, h), s.foreColor(), InterfaceSurface::LineStyle::Filled);
    });
    step([&] { drawingSurface().setCurrentY(y); });
    step([&] {
        InterfaceSurface& s = drawingSurface();
        s.line(addInt16(c, -mulInt16(15, k)), y, addInt16(c, mulInt16(15, k)),
               double(y) + mulInt16(15, h), paletteColour(0), InterfaceSurface::LineStyle::Outline);
    });
}

} // namespace zorv::tags
