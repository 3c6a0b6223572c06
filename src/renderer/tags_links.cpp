// Links, floating menus, the main window's caption and the page's video. Links are controls
// of the main window claimed from its two pools and placed at the pen; nothing is drawn on a
// box of the window. Every step runs on its own (resume next).
#include "renderer/tags.h"

#include "common/numbers.h"
#include "common/resume.h"
#include "renderer/hote_rendu.h"

#include <algorithm>

namespace zorv::tags {

namespace {

const QString kFlottant = QStringLiteral("FLOTTANT");
const QString kCrLf = QStringLiteral("\r\n");
// A row of the floating-menu table that no element of the pool reads (elements are 0 to 17):
// the menu items of a page rendered on paper go there, away from the page on screen.
constexpr std::int16_t kBoutonHorsFenetre = 20;

// The lowest element whose Tag is empty; element 0 again when none is free. Every element's
// Tag is read, from the highest down: there is no free list.
int reclamer(PoolLiens pool) {
    HoteRendu& hote = hoteRendu();
    int libre = -1;
    const int n = hote.nombreLiens(pool);
    for (int i = n - 1; i >= 0; --i) {
        step([&] {
            ControleLien* c = hote.lien(pool, i);
            if (!c) throw StepError("no such element");
            if (c->tag().isEmpty()) libre = i;
        });
    }
    return libre < 0 ? 0 : libre;
}

ControleLien& element(PoolLiens pool, int index) {
    ControleLien* c = hoteRendu().lien(pool, index);
    if (!c) throw StepError("no such element");
    return *c;
}

// Claims an element and places it at the pen of the current surface: container, position,
// the tag's own properties, shown, then the pen moves right past it. Returns the element.
template <typename Proprietes> int placer(PoolLiens pool, Proprietes&& proprietes) {
    const int i = reclamer(pool);
    step([&] { element(pool, i).setConteneur(surfaceDessin()); });
    step([&] { element(pool, i).setLeft(surfaceDessin().currentX()); });
    step([&] { element(pool, i).setTop(surfaceDessin().currentY()); });
    proprietes(i);
    step([&] { element(pool, i).setVisible(true); });
    step([&] {
        InterfaceSurface& s = surfaceDessin();
        s.setCurrentX(s.currentX() + element(pool, i).width());
    });
    return i;
}

// Paper, or another window's box, cannot hold the window's controls: nothing is claimed and
// what the link shows is drawn in its place, so the printed line reads on and the pen moves
// past it as on screen.
bool surfaceEtrangere() {
    InterfaceSurface* s = renderState().SurfaceDessin;
    return s && !hoteRendu().accueilleLiens(*s);
}

void imprimerLegende(const QString& legende) {
    InterfaceSurface& s = surfaceDessin();
    const double x = s.currentX();
    const double y = s.currentY();
    double largeur = 0;
    double dy = 0;
    for (const QString& ligne : legende.split(kCrLf)) {
        step([&] {
            s.setCurrentX(x);
            s.setCurrentY(y + dy);
            largeur = std::max(largeur, s.textWidth(ligne));
            s.print(ligne);
        });
        step([&] { dy += s.textHeight(ligne); });
    }
    step([&] { s.setCurrentX(x + largeur); });
    step([&] { s.setCurrentY(y); });
}

void peindreImage(int liste, int numero) {
    const QImage image = hoteRendu().imageListe(liste, numero);
    if (image.isNull()) throw StepError("no such picture");
    InterfaceSurface& s = surfaceDessin();
    s.paintPicture(image, QStringLiteral("ImageList%1:%2").arg(liste).arg(numero), s.currentX(),
                   s.currentY());
    s.setCurrentX(s.currentX() + image.width() * hoteRendu().twipsParPixelX());
}

// The picture number of a two-character field.
int numeroImage(const QString& champ) {
    return toInt16(fieldNumber(champ));
}

// The caption with the waiting first line, which is used up.
QString avecPrefixe(const QString& legende) {
    EtatRendu& e = renderState();
    QString resultat = legende;
    if (!e.PrefixeLien.isEmpty()) resultat = e.PrefixeLien + legende;
    e.PrefixeLien.clear();
    return resultat;
}

} // namespace

void LIER1(const TagLine& tag) {
    renderState().PrefixeLien = tag.after(5) + kCrLf;
}

void LIERT(const TagLine& tag) {
    const auto parts = splitCaptionCode(tag, 5);
    if (!parts) return;
    const QString legende = avecPrefixe(parts->first);
    const QString& code = parts->second;
    if (surfaceEtrangere()) {
        imprimerLegende(legende);
        return;
    }
    placer(PoolLiens::Labelien, [&](int i) {
        const SurfaceFont police = surfaceDessin().font();
        step([&] { element(PoolLiens::Labelien, i).setFontSize(police.size); });
        step([&] { element(PoolLiens::Labelien, i).setFontName(police.name); });
        step([&] { element(PoolLiens::Labelien, i).setFontItalic(police.italic); });
        step([&] { element(PoolLiens::Labelien, i).setFontBold(police.bold); });
        step([&] { element(PoolLiens::Labelien, i).setForeColor(surfaceDessin().foreColor()); });
        step([&] { element(PoolLiens::Labelien, i).setCaption(legende); });
        step([&] { element(PoolLiens::Labelien, i).setTag(code); });
    });
}

void LIERI(const TagLine& tag) {
    const QString nn = tag.middle(6, 2);
    const QString code = tag.text.mid(7);
    if (surfaceEtrangere()) {
        step([&] { peindreImage(1, numeroImage(nn)); });
        return;
    }
    placer(PoolLiens::Imagelien, [&](int i) {
        step([&] { element(PoolLiens::Imagelien, i).setPicture(1, numeroImage(nn)); });
        step([&] { element(PoolLiens::Imagelien, i).setTag(code); });
    });
}

void LIERX(const TagLine& tag) {
    const auto parts = splitCaptionCode(tag, 5);
    if (!parts) return;
    const QString& bulle = parts->first;
    const QString nn = parts->second.left(2);
    const QString code = parts->second.mid(2);
    if (surfaceEtrangere()) {
        step([&] { peindreImage(2, numeroImage(nn)); });
        return;
    }
    placer(PoolLiens::Imagelien, [&](int i) {
        step([&] { element(PoolLiens::Imagelien, i).setPicture(2, numeroImage(nn)); });
        step([&] { element(PoolLiens::Imagelien, i).setTag(code); });
        step([&] { element(PoolLiens::Imagelien, i).setToolTipText(bulle); });
    });
}

void LIERF(const TagLine& tag) {
    const QString nn = tag.right(2);
    if (surfaceEtrangere()) {
        renderState().BoutonFlottant = kBoutonHorsFenetre;
        step([&] { peindreImage(2, numeroImage(nn)); });
        return;
    }
    placer(PoolLiens::Imagelien, [&](int i) {
        renderState().BoutonFlottant = static_cast<std::int16_t>(i);
        step([&] { element(PoolLiens::Imagelien, i).setPicture(2, numeroImage(nn)); });
        step([&] { element(PoolLiens::Imagelien, i).setTag(kFlottant); });
    });
}

void ADMEN(const TagLine& tag) {
    const auto parts = splitCaptionCode(tag, 5);
    if (!parts) return;
    const QString legende = avecPrefixe(parts->first);
    HoteRendu& hote = hoteRendu();
    const int bouton = renderState().BoutonFlottant;
    // The lowest item without a caption; item 0 again when all ten have one.
    int item = 0;
    for (int j = 9; j >= 0; --j)
        step([&] {
            if (hote.menuFlottant(bouton, j, 1).isEmpty()) item = j;
        });
    step([&] { hote.setMenuFlottant(bouton, item, 1, legende); });
    step([&] { hote.setMenuFlottant(bouton, item, 2, parts->second); });
}

void TITBAR(const TagLine& tag) {
    // The program's name, padded with blanks to 36 characters, then the page's title.
    hoteRendu().setLegende(QStringLiteral("Vastelune - BRUNAX") + QString(18, QLatin1Char(' ')) +
                           tag.after(6));
}

void VIDEO(const TagLine& tag) {
    renderState().FichierVideo = tag.after(5);
    hoteRendu().montrerPanneauVideo();
}

} // namespace zorv::tags
