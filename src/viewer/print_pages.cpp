// Printing course pages: the print button with the printer set-up dialog, and the range of
// the page on screen rendered sheet by sheet on the printer, each with its footer. The page on
// screen is left as it was: its record, and what the printed pages' tags would change on the
// window (the floating-menu table and its last button, the caption, the video) are put back.
#include "multim.h"

#include "common/numbers.h"
#include "common/resume.h"
#include "platform/forms/frame.h"
#include "platform/forms/mouse_pointer.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/printer.h"
#include "platform/forms/printer_setup.h"
#include "platform/forms/scripted_control.h"
#include "platform/forms/surface.h"
#include "platform/forms/text_box.h"
#include "renderer/render.h"
#include "settings.h"

#include <algorithm>

namespace zorv {

namespace {

// What rendering a page changes on the main window besides its boxes.
struct ScreenPage {
    std::int16_t boutonFlottant = 0;
    FloatingMenuTable menus;
    QString caption;
    QString fichierVideo;
    bool videoPanel = false;
    int illustrationBorder = 0;
};

} // namespace

void Multim::CommandIMPRIME_Click() {
    if (choosePrinter(services_, this)) ImprimerPages();
}

void Multim::ImprimerPages() {
    EtatRendu& etat = renderState();
    Printer& printer = services_.printer;
    const ScreenPage kept{etat.BoutonFlottant, MenusFlottants,        windowTitle(),
                          etat.FichierVideo,   visibleFlag(*label15), PICTUREILLUS->borderStyle()};

    int saved = -1;
    step([&] { saved = Data1.absolutePosition(); });
    std::int32_t last = 0, first = 0;
    step([&] { last = int32OfText(finimp->text().toStdString()); });
    step([&] { first = int32OfText(debimp->text().toStdString()); });

    std::int16_t sheets = 0;
    bool printed = false; // a sheet is in the document
    // Numbers outside the table would print nothing: the walk keeps to its bounds.
    const std::int64_t from = std::max<std::int64_t>(first, 0);
    const std::int64_t to = std::min<std::int64_t>(last, PosParNumero.upperBound());
    for (std::int64_t p = from; p <= to; ++p) {
        // A number that no record carries prints nothing: its entry of the table is missing or
        // names another record (the first one, which fills the entries nobody filled).
        int rank = -1;
        step([&] {
            const int r = PosParNumero(static_cast<std::int32_t>(p));
            if (wholeTextNumber(Data1.fieldAt(r, "Numeropage")) == static_cast<double>(p)) rank = r;
        });
        if (rank < 0) continue;

        step([&] { sheets = addInt16(sheets, 1); });
        if (printed) step([&] { printer.newPage(); });
        setPointer(pointers::Hourglass);
        step([&] { Data1.setAbsolutePosition(rank); });

        InterfaceSurface& paper = printer.surface();
        const double column = 600 * twipsPerPixelX();
        step([&] { printer.setScaleLeft(-(paper.scaleWidth() - column) / 2); });

        etat.FinPage = 0;
        etat.SurfaceDessin = &paper;
        etat.FormeSource = this;
        etat.EnImpression = -1;
        step([] { RendreCode(); });
        etat.EnImpression = 0;
        printed = true;

        step([&] { paper.setFontSize(8); });
        step([&] { paper.setFontBold(false); });
        step([&] { paper.setFontItalic(false); });
        step([&] { paper.setForeColor(0); });
        QString text = piedDePage();
        if (first != last) text += QStringLiteral(" - page") + u' ' + QString::number(sheets);
        step([&] {
            paper.setCurrentX(printer.scaleLeft() +
                              (paper.scaleWidth() - paper.textWidth(text)) / 2);
        });
        step([&] { paper.setCurrentY(printer.scaleHeight() - 2 * paper.textHeight(text)); });
        step([&] { paper.print(text); });
        setPointer(pointers::Default);
    }
    if (printed) step([&] { printer.endDoc(); });

    step([&] { Data1.setAbsolutePosition(saved); });
    etat.BoutonFlottant = kept.boutonFlottant;
    MenusFlottants = kept.menus;
    setWindowTitle(kept.caption);
    etat.FichierVideo = kept.fichierVideo;
    label15->setVisible(kept.videoPanel);
    step([&] { PICTUREILLUS->setBorderStyle(kept.illustrationBorder); });
}

} // namespace zorv
