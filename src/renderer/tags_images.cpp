// Images, surface switches and sizes, pen positioning, box widths and rectangles.
#include "common/numbers.h"
#include "common/palette.h"
#include "common/resume.h"
#include "platform/forms/picture_file.h"
#include "renderer/hote_rendu.h"
#include "renderer/rendu.h"
#include "renderer/tags.h"

namespace zorv::tags {

namespace {

using Boite = HoteRendu::Boite;

// A numeric field as the tags store it: a 16-bit whole number.
std::int16_t nombre16(const QString& champ) {
    return toInt16(fieldNumber(champ));
}

InterfaceSurface& boiteExigee(Boite quelle) {
    InterfaceSurface* s = hoteRendu().boite(quelle);
    if (!s) throw StepError("no such box");
    return *s;
}

// The main window's boxes are switched and sized only from a screen rendering on one of
// them: on paper, or in another window's box, the rest of the page stays on the surface it
// is drawn on instead of going to boxes of a window the reader is not looking at.
bool surBoitesFenetre() {
    const EtatRendu& e = renderState();
    if (e.EnImpression != 0 || !e.SurfaceDessin) return false;
    HoteRendu& hote = hoteRendu();
    for (Boite b : {Boite::Titre, Boite::Texte, Boite::Illustration})
        if (hote.boite(b) == e.SurfaceDessin) return true;
    return false;
}

// The image painter: mode 0 at the pen, 1 at the pen then the pen below it, 2 stretched to
// the six size digits that end the name, the pen below it.
void DessinerImage(const QString& nom, int mode) {
    EtatRendu& e = renderState();
    HoteRendu& hote = hoteRendu();
    e.FichierImage = nom;

    std::int32_t w = 0;
    std::int32_t h = 0;
    if (mode == 2) {
        const qsizetype longueur = nom.size();
        step([&] {
            if (longueur < 6) throw StepError("no size digits");
            e.FichierImage = nom.left(longueur - 6);
        });
        step([&] {
            if (longueur < 6) throw StepError("no size digits");
            w = 15 * std::int32_t{nombre16(nom.mid(longueur - 6, 3))};
        });
        step([&] { h = 15 * std::int32_t{nombre16(nom.right(3))}; });
    }

    step([&] { hote.chercherFichierDonnees(e.FichierImage); });
    if (e.FichierImage.isEmpty()) return;

    // A file that holds no picture leaves Imagaff with the picture it had, and its size.
    step([&] { hote.chargerImagaff(e.FichierImage); });

    std::int32_t largeur = 0;
    if (mode == 2)
        largeur = w;
    else
        step([&] { largeur = toInt16(hote.largeurImagaff()); });

    if (e.Alignement == 1) {
        step([&] {
            InterfaceSurface& s = surfaceDessin();
            const std::int16_t marges = addInt16(e.MargeGauche, e.MargeDroite);
            const std::int32_t reste =
                mode == 2 ? toInt32(double(marges) - largeur) : addInt16(marges, -largeur);
            s.setCurrentX(reste / 2.0);
        });
    } else if (e.Alignement == 2) {
        step([&] {
            InterfaceSurface& s = surfaceDessin();
            s.setCurrentX(mode == 2 ? toInt32(double(e.MargeDroite) - largeur)
                                    : addInt16(e.MargeDroite, -largeur));
        });
    }

    // Painted from the file again: a file that is no picture paints nothing.
    step([&] {
        InterfaceSurface& s = surfaceDessin();
        const QImage image = readPicture(e.FichierImage);
        if (mode == 2)
            s.paintPicture(image, e.FichierImage, s.currentX(), s.currentY(), w, h);
        else
            s.paintPicture(image, e.FichierImage, s.currentX(), s.currentY());
    });

    if (mode == 1)
        step([&] {
            InterfaceSurface& s = surfaceDessin();
            s.setCurrentY(s.currentY() + hote.hauteurImagaff());
        });
    else if (mode == 2)
        step([&] {
            InterfaceSurface& s = surfaceDessin();
            s.setCurrentY(s.currentY() + h);
        });
}

void basculer(Boite quelle) {
    step([&] {
        InterfaceSurface& s = boiteExigee(quelle);
        renderState().SurfaceDessin = &s;
        hoteRendu().surfaceChoisie(s);
    });
}

} // namespace

void IJA(const TagLine& tag) {
    std::int16_t n = 0;
    step([&] { n = nombre16(tag.right(2)); });
    step([&] {
        InterfaceSurface& s = surfaceDessin();
        s.paintPicture(hoteRendu().imageListe(1, n), QStringLiteral("ImageList1(%1)").arg(n),
                       s.currentX(), s.currentY());
    });
    // The list's pictures are 32 pixels wide, a missing one too.
    step([] {
        InterfaceSurface& s = surfaceDessin();
        s.setCurrentX(s.currentX() + 32 * hoteRendu().twipsParPixelX());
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
    if (surBoitesFenetre()) {
        if (argument == QLatin1String("TIT")) basculer(Boite::Titre);
        if (argument == QLatin1String("ILLUS")) basculer(Boite::Illustration);
        if (argument == QLatin1String("PRINCIPAL")) basculer(Boite::Texte);
        if (argument == QLatin1String("TAILLE"))
            step([] {
                InterfaceSurface& s = surfaceDessin();
                s.setHeight(s.currentY() / hoteRendu().twipsParPixelY());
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
    step([&] { e.FinPage = toInt32(surfaceDessin().currentY()); });
    InitialiserRendu();
    e.FinPage = finPage;
}

void IHDEF(const TagLine& tag) {
    DessinerImage(tag.after(5), 2);
}

void POX(const TagLine& tag) {
    surfaceDessin().setCurrentX(mulInt16(15, nombre16(tag.right(3))));
}

void PIX(const TagLine& tag) {
    InterfaceSurface& s = surfaceDessin();
    s.setCurrentX(s.currentX() + mulInt16(15, nombre16(tag.right(3))));
}

void PIY(const TagLine& tag) {
    InterfaceSurface& s = surfaceDessin();
    s.setCurrentY(s.currentY() + mulInt16(15, nombre16(tag.right(3))));
}

void LARGEUR(const TagLine& tag) {
    if (!surBoitesFenetre()) return;
    std::int16_t illustration = 0;
    std::int16_t texte = 0;
    step([&] { illustration = nombre16(tag.middle(8, 3)); });
    step([&] { texte = nombre16(tag.right(3)); });
    step([&] { boiteExigee(Boite::Texte).setWidth(texte); });
    step([&] { boiteExigee(Boite::Illustration).setWidth(illustration); });
    if (illustration != 0) step([] { boiteExigee(Boite::Illustration).setHeight(420); });
}

void RECT(const TagLine& tag) {
    const EtatRendu& e = renderState();
    std::int16_t w = 0;
    std::int16_t h = 0;
    step([&] { w = nombre16(tag.middle(5, 3)); });
    step([&] { h = nombre16(tag.right(3)); });

    if (e.Alignement == 0) {
        step([&] {
            InterfaceSurface& s = surfaceDessin();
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
    step([&] { y = toInt32(surfaceDessin().currentY()); });
    step([&] {
        InterfaceSurface& s = surfaceDessin();
        const double haut = s.currentY();
        s.line(addInt16(c, -mulInt16(15, k)), haut, addInt16(c, mulInt16(15, k)),
               haut + mulInt16(15, h), s.foreColor(), InterfaceSurface::LineStyle::Filled);
    });
    step([&] { surfaceDessin().setCurrentY(y); });
    step([&] {
        InterfaceSurface& s = surfaceDessin();
        s.line(addInt16(c, -mulInt16(15, k)), y, addInt16(c, mulInt16(15, k)),
               double(y) + mulInt16(15, h), paletteColour(0), InterfaceSurface::LineStyle::Outline);
    });
}

} // namespace zorv::tags
