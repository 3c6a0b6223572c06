// What the main window answers to the page renderer: its link-control pools, the
// floating-menu table, its caption, the video panel and its image lists.
#include "multim.h"

#include "common/resume.h"
#include "controles_liens.h"
#include "pictogrammes.h"
#include "platform/forms/frame.h"
#include "platform/forms/picture_box.h"

namespace zorv {

int Multim::linkCount(LinkPool pool) const {
    return pool == LinkPool::Labelien ? static_cast<int>(Labelien.size())
                                      : static_cast<int>(Imagelien.size());
}

LinkControl* Multim::link(LinkPool pool, int index) {
    if (index < 0 || index >= linkCount(pool)) return nullptr;
    const auto i = static_cast<std::size_t>(index);
    if (pool == LinkPool::Labelien) return liensTexte_[i].get();
    return liensImage_[i].get();
}

bool Multim::takesLinks(const InterfaceSurface& surface) const {
    return &surface == titre || &surface == PictureTEXTE || &surface == PICTUREILLUS;
}

QString Multim::floatingMenu(int bouton, int item, int champ) const {
    if (bouton < 0 || bouton > 20 || item < 0 || item > 9 || champ < 0 || champ > 2)
        throw StepError("subscript out of range");
    return MenusFlottants[static_cast<std::size_t>(bouton)][static_cast<std::size_t>(item)]
                         [static_cast<std::size_t>(champ)];
}

void Multim::setFloatingMenu(int bouton, int item, int champ, const QString& texte) {
    if (bouton < 0 || bouton > 20 || item < 0 || item > 9 || champ < 0 || champ > 2)
        throw StepError("subscript out of range");
    MenusFlottants[static_cast<std::size_t>(bouton)][static_cast<std::size_t>(item)]
                  [static_cast<std::size_t>(champ)] = texte;
}

void Multim::setWindowCaption(const QString& caption) {
    setWindowTitle(caption);
}

void Multim::showVideoPanel() {
    repaint();
    PICTUREILLUS->setBorderStyle(1);
    label15->show();
}

QImage Multim::listImage(int liste, int numero) const {
    if (liste == 1) return imageListe1(numero).toImage();
    if (liste == 2) return imageListe2(numero).toImage();
    return {};
}

} // namespace zorv
