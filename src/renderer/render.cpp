// The render loop, the text runs and the reset of the renderer state. Every statement runs
// as one resume-next step: a failing one is skipped, the next one runs, nothing reaches the
// caller.
#include "renderer/render.h"

#include "common/numbers.h"
#include "common/palette.h"
#include "common/resume.h"
#include "platform/forms/markup_box.h"
#include "renderer/render_host.h"
#include "renderer/tag_support.h"

namespace zorv {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr QChar kPilcrow(0xB6); // "¶": ends the visual line when it ends the line

MarkupBox& codeBox() {
    MarkupForm* form = renderState().FormeSource;
    if (!form) throw StepError("no source window");
    return form->code();
}

void textRun(const QString& line) {
    EtatRendu& e = renderState();
    const bool endsLine = line.endsWith(kPilcrow);
    const QString run = endsLine ? line.chopped(1) : line;

    if (e.Alignement == 1) {
        step([&] {
            InterfaceSurface& s = drawingSurface();
            const std::int16_t margins = addInt16(e.MargeGauche, e.MargeDroite);
            s.setCurrentX((margins - s.textWidth(run)) / 2);
        });
    } else if (e.Alignement == 2) {
        step([&] {
            InterfaceSurface& s = drawingSurface();
            s.setCurrentX(e.MargeDroite - s.textWidth(run));
        });
    }

    if (e.DecalageVertical != 0)
        step([&] {
            InterfaceSurface& s = drawingSurface();
            s.setCurrentY(s.currentY() + e.DecalageVertical);
        });

    if (e.EpaisseurRelief != 0) {
        Colour colour = 0;
        std::int32_t x = 0;
        std::int32_t y = 0;
        step([&] { colour = drawingSurface().foreColor(); });
        step([&] { x = toInt32(drawingSurface().currentX()); });
        step([&] { y = toInt32(drawingSurface().currentY()); });
        step([&] { drawingSurface().setForeColor(paletteColour(e.CouleurRelief)); });
        step([&] {
            InterfaceSurface& s = drawingSurface();
            s.setCurrentX(s.currentX() + mulInt16(15, e.EpaisseurRelief));
        });
        step([&] {
            InterfaceSurface& s = drawingSurface();
            s.setCurrentY(s.currentY() + mulInt16(15, e.EpaisseurRelief));
        });
        step([&] { drawingSurface().print(run); });
        step([&] { drawingSurface().setForeColor(colour); });
        step([&] { drawingSurface().setCurrentX(x); });
        step([&] { drawingSurface().setCurrentY(y); });
    }

    step([&] { drawingSurface().print(run); });

    if (e.DecalageVertical != 0) {
        step([&] {
            InterfaceSurface& s = drawingSurface();
            s.setCurrentY(s.currentY() - e.DecalageVertical);
        });
        e.DecalageVertical = 0;
    }

    if (endsLine) {
        step([&] {
            InterfaceSurface& s = drawingSurface();
            const double lineStep = s.textHeight(QStringLiteral("Wq")) * e.Interligne;
            s.setCurrentY(s.currentY() + lineStep);
        });
        step([&] { drawingSurface().setCurrentX(e.MargeGauche); });
    }
}

void endRender() {
    EtatRendu& e = renderState();
    if (e.EnImpression == 0) {
        step([&] { e.FinPage = toInt32(drawingSurface().currentY()); });
        step([&] {
            InterfaceSurface& s = drawingSurface();
            s.setHeight(s.currentY() / renderHost().twipsPerPixelY());
        });
        step([] { renderHost().setPointer(0); });
    } else {
        e.FinPage = 0;
    }
}

} // namespace

void InitialiserRendu() {
    EtatRendu& e = renderState();
    const bool printing = e.EnImpression != 0;

    e.PrefixeLien.clear();

    step([] { drawingSurface().setFontSize(10); });
    step([] { drawingSurface().setFontName(QStringLiteral("Arial")); });
    step([] { drawingSurface().setFontBold(false); });
    step([] { drawingSurface().setFontUnderline(false); });
    step([] { drawingSurface().setFontItalic(false); });

    step([] { drawingSurface().setForeColor(paletteColour(0)); });

    step([] { drawingSurface().setCurrentX(0); });
    step([] { drawingSurface().setCurrentY(0); });

    e.EpaisseurRelief = 0;
    e.Alignement = 0;
    e.DansTableau = 0;

    for (int i = 1; i <= 5; ++i)
        e.CouleursTableau[i] = paletteColour(9);

    e.Interligne = 1.0f;
    e.MargeGauche = 0;

    step([&] {
        // On paper the text column is 600 screen pixels whatever the sheet's width.
        e.MargeDroite = printing ? toInt16(600 * renderHost().twipsPerPixelY())
                                 : toInt16(drawingSurface().scaleWidth());
    });

    step([] { drawingSurface().setDrawWidth(1); });
    if (printing)
        step([] {
            if (InterfaceSurface* printerSurface = renderHost().printerSurface())
                printerSurface->setDrawWidth(3);
        });

    step([] { renderHost().setPointer(11); });

    step([] { codeBox().setSelStart(0); });

    if (e.FinPage != 0) step([&] { drawingSurface().setCurrentY(e.FinPage); });
    step([] { drawingSurface().print(QString(), true); });
    step([&] { drawingSurface().setCurrentY(e.FinPage); });
}

void RendreCode() {
    InitialiserRendu();

    step([] {
        MarkupBox& code = codeBox();
        for (;;) {
            const int s = code.selStart();
            const int q = code.find(kCrLf, s, code.length());
            if (q < 0) break;
            code.setSelStart(s);
            code.setSelLength(q - s);
            const QString line = code.selText();
            if (line.startsWith(QLatin1String("##")))
                TraiterBalise(line);
            else
                textRun(line);
            // q is ours: whatever a tag did to the selection, the walk goes on after this line.
            code.setSelStart(q + 2);
        }
    });

    endRender();
}

} // namespace zorv
