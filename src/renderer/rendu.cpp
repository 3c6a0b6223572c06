// The render loop, the text runs and the reset of the renderer state. Every statement runs
// as one resume-next step: a failing one is skipped, the next one runs, nothing reaches the
// caller.
#include "renderer/rendu.h"

#include "common/numbers.h"
#include "common/palette.h"
#include "common/resume.h"
#include "platform/forms/markup_box.h"
#include "renderer/hote_rendu.h"
#include "renderer/tag_support.h"

namespace zorv {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr QChar kPiedDeMouche(0xB6); // "¶": ends the visual line when it ends the line

MarkupBox& boiteCode() {
    MarkupForm* forme = renderState().FormeSource;
    if (!forme) throw StepError("no source window");
    return forme->code();
}

void texteRun(const QString& ligne) {
    EtatRendu& e = renderState();
    const bool finVisuelle = ligne.endsWith(kPiedDeMouche);
    const QString run = finVisuelle ? ligne.chopped(1) : ligne;

    if (e.Alignement == 1) {
        step([&] {
            InterfaceSurface& s = surfaceDessin();
            const std::int16_t marges = addInt16(e.MargeGauche, e.MargeDroite);
            s.setCurrentX((marges - s.textWidth(run)) / 2);
        });
    } else if (e.Alignement == 2) {
        step([&] {
            InterfaceSurface& s = surfaceDessin();
            s.setCurrentX(e.MargeDroite - s.textWidth(run));
        });
    }

    if (e.DecalageVertical != 0)
        step([&] {
            InterfaceSurface& s = surfaceDessin();
            s.setCurrentY(s.currentY() + e.DecalageVertical);
        });

    if (e.EpaisseurRelief != 0) {
        Colour couleur = 0;
        std::int32_t x = 0;
        std::int32_t y = 0;
        step([&] { couleur = surfaceDessin().foreColor(); });
        step([&] { x = toInt32(surfaceDessin().currentX()); });
        step([&] { y = toInt32(surfaceDessin().currentY()); });
        step([&] { surfaceDessin().setForeColor(paletteColour(e.CouleurRelief)); });
        step([&] {
            InterfaceSurface& s = surfaceDessin();
            s.setCurrentX(s.currentX() + mulInt16(15, e.EpaisseurRelief));
        });
        step([&] {
            InterfaceSurface& s = surfaceDessin();
            s.setCurrentY(s.currentY() + mulInt16(15, e.EpaisseurRelief));
        });
        step([&] { surfaceDessin().print(run); });
        step([&] { surfaceDessin().setForeColor(couleur); });
        step([&] { surfaceDessin().setCurrentX(x); });
        step([&] { surfaceDessin().setCurrentY(y); });
    }

    step([&] { surfaceDessin().print(run); });

    if (e.DecalageVertical != 0) {
        step([&] {
            InterfaceSurface& s = surfaceDessin();
            s.setCurrentY(s.currentY() - e.DecalageVertical);
        });
        e.DecalageVertical = 0;
    }

    if (finVisuelle) {
        step([&] {
            InterfaceSurface& s = surfaceDessin();
            const double interligne = s.textHeight(QStringLiteral("Wq")) * e.Interligne;
            s.setCurrentY(s.currentY() + interligne);
        });
        step([&] { surfaceDessin().setCurrentX(e.MargeGauche); });
    }
}

void finRendu() {
    EtatRendu& e = renderState();
    if (e.EnImpression == 0) {
        step([&] { e.FinPage = toInt32(surfaceDessin().currentY()); });
        step([&] {
            InterfaceSurface& s = surfaceDessin();
            s.setHeight(s.currentY() / hoteRendu().twipsParPixelY());
        });
        step([] { hoteRendu().setPointeurSouris(0); });
    } else {
        e.FinPage = 0;
    }
}

} // namespace

void InitialiserRendu() {
    EtatRendu& e = renderState();
    const bool impression = e.EnImpression != 0;

    e.PrefixeLien.clear();

    step([] { surfaceDessin().setFontSize(10); });
    step([] { surfaceDessin().setFontName(QStringLiteral("Arial")); });
    step([] { surfaceDessin().setFontBold(false); });
    step([] { surfaceDessin().setFontUnderline(false); });
    step([] { surfaceDessin().setFontItalic(false); });

    step([] { surfaceDessin().setForeColor(paletteColour(0)); });

    step([] { surfaceDessin().setCurrentX(0); });
    step([] { surfaceDessin().setCurrentY(0); });

    e.EpaisseurRelief = 0;
    e.Alignement = 0;
    e.DansTableau = 0;

    for (int i = 1; i <= 5; ++i)
        e.CouleursTableau[i] = paletteColour(9);

    e.Interligne = 1.0f;
    e.MargeGauche = 0;

    step([&] {
        // On paper the text column is 600 screen pixels whatever the sheet's width.
        e.MargeDroite = impression ? toInt16(600 * hoteRendu().twipsParPixelY())
                                   : toInt16(surfaceDessin().scaleWidth());
    });

    step([] { surfaceDessin().setDrawWidth(1); });
    if (impression)
        step([] {
            if (InterfaceSurface* imprimante = hoteRendu().imprimante())
                imprimante->setDrawWidth(3);
        });

    step([] { hoteRendu().setPointeurSouris(11); });

    step([] { boiteCode().setSelStart(0); });

    if (e.FinPage != 0) step([&] { surfaceDessin().setCurrentY(e.FinPage); });
    step([] { surfaceDessin().print(QString(), true); });
    step([&] { surfaceDessin().setCurrentY(e.FinPage); });
}

void RendreCode() {
    InitialiserRendu();

    step([] {
        MarkupBox& code = boiteCode();
        for (;;) {
            const int s = code.selStart();
            const int q = code.find(kCrLf, s, code.length());
            if (q < 0) break;
            code.setSelStart(s);
            code.setSelLength(q - s);
            const QString ligne = code.selText();
            if (ligne.startsWith(QLatin1String("##")))
                TraiterBalise(ligne);
            else
                texteRun(ligne);
            // q is ours: whatever a tag did to the selection, the walk goes on after this line.
            code.setSelStart(q + 2);
        }
    });

    finRendu();
}

} // namespace zorv
