// Showing the current course record: reset of the window, history, rendering, layout.
#include "multim.h"

#include "common/link_code.h"
#include "common/numbers.h"
#include "common/resume.h"
#include "platform/forms/command_button.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/text_box.h"
#include "platform/window_watch.h"
#include "renderer/render.h"

namespace zorv {

void Multim::AfficherPage() {
    EtatRendu& state = renderState();

    step([&] { PICTUREILLUS->hide(); });
    step([&] { PictureTEXTE->hide(); });
    state.EnImpression = 0;

    // Release every link control for the renderer; this also hides the start-up cover.
    for (Label* l : Labelien) {
        l->hide();
        l->tag.clear();
    }
    for (Image* im : Imagelien) {
        im->hide();
        im->tag.clear();
        im->setToolTip(QString());
    }
    VScroll1->hide();

    // What the previous page left.
    VideoChargee = false;
    state.SurfaceDessin = PictureTEXTE;
    closeVideo(); // any video of the previous page
    label15->hide();
    step([&] { PICTUREILLUS->setBorderStyle(0); });
    step([&] { titre->cls(); });
    step([&] { PICTUREILLUS->cls(); });
    step([&] { state.SurfaceDessin->cls(); });
    state.FinPage = 0;
    step([&] { state.SurfaceDessin->setHeight(1000); });
    // The layout moves the box the previous rendering ended on to the top of its container;
    // for the title strip that is the window's top, over the button bar. Every page starts
    // from the boxes' own places.
    placePageBoxes();

    setWindowTitle(kWindowTitle);
    MenusFlottants.clear();

    recordHistory();

    step([] { RendreCode(); });

    // Layout of the text frame around the surface the rendering ended on.
    InterfaceSurface* s = state.SurfaceDessin;
    step([&] { frameqz->resize(frameqz->width(), bastitre->y() - titre->y() - titre->height()); });
    step([&] { frameqz->move(frameqz->x(), titre->y() + titre->height()); });
    step([&] {
        frameqz->resize(static_cast<int>(s->width()) + VScroll1->width(), frameqz->height());
    });
    step([&] {
        VScroll1->setValue(0);
        VScroll1->setSmallChange(10);
        VScroll1->setLargeChange(toInt16(frameqz->height() - 15));
    });
    step([&] { s->setLeft(0); });
    step([&] { s->setTop(0); });
    bool scrolls = false;
    step([&] { scrolls = s->height() > frameqz->height(); });
    if (scrolls) {
        step([&] { VScroll1->move(static_cast<int>(s->width()), 0); });
        step([&] { VScroll1->resize(VScroll1->width(), frameqz->height()); });
        VScroll1->setMin(0);
        step([&] { VScroll1->setMax(toInt16(s->height() - VScroll1->height())); });
        VScroll1->show();
    } else {
        VScroll1->hide();
    }
    step([&] { frameqz->move(width() - frameqz->width(), frameqz->y()); });

    // The illustration, centred left of the frame; the video panel under it.
    if (PICTUREILLUS->width() != 0) {
        step([&] {
            PICTUREILLUS->move((frameqz->x() - PICTUREILLUS->width()) / 2, PICTUREILLUS->y());
        });
        step([&] {
            PICTUREILLUS->move(PICTUREILLUS->x(),
                               (frameqz->height() - PICTUREILLUS->height()) / 2 + frameqz->y());
        });
        PICTUREILLUS->show();
        if (label15->isVisibleTo(this)) {
            label15->move((PICTUREILLUS->width() - label15->width()) / 2 + PICTUREILLUS->x(),
                          PICTUREILLUS->y() + PICTUREILLUS->height() + 15);
        }
    }

    suite->setVisible(Checksui->value() == 1);
    avantcours->setVisible(Checkpre->value() == 1);
    CommandIMPRIME->setEnabled(Checkimp->value() == 1);

    // The contents button leads to the page's contents page, the home page when it has none.
    std::int32_t sommaire = 0;
    step([&] { sommaire = toInt32(leadingNumber(Data1.field("sommaire"))); });
    if (sommaire <= 0) sommaire = 1;
    Command2->tag = CodeLien::pageCode(sommaire);
    Command2->setCaption(sommaire == 1 ? QStringLiteral("Accueil") : QStringLiteral("Sommaire"));

    PICTUREILLUS->show();
    PictureTEXTE->show();
    step([&] {
        services_.watch.pageShown(
            QString::fromStdString(numberText(leadingNumber(TextID->text().toStdString()))));
    });
}

void Multim::VScroll1_Change() {
    PictureTEXTE->move(PictureTEXTE->x(), -VScroll1->value());
}

void Multim::recordHistory() {
    if (history.NoterHistorique) {
        std::int16_t n = 0;
        step([&] { n = toInt16(leadingNumber(TextID->text().toStdString())); });
        history.note(n);
        apres->setEnabled(false);
    }
    avant->setEnabled(history.PosHistorique > 1);
}

} // namespace zorv
