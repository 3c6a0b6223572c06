// What the main window answers to the page renderer: its link-control pools, the
// floating-menu table, its caption, the video panel and its image lists.
#include "multim.h"

#include "common/resume.h"
#include "link_controls.h"
#include "pictograms.h"
#include "platform/forms/frame.h"
#include "platform/forms/picture_box.h"
#include "video_panel.h"

#include <map>

namespace zorv {

int Multim::linkCount(LinkPool pool) const {
    return pool == LinkPool::Labelien ? static_cast<int>(Labelien.size())
                                      : static_cast<int>(Imagelien.size());
}

LinkControl* Multim::link(LinkPool pool, int index) {
    if (index < 0 || index >= linkCount(pool)) return nullptr;
    const auto i = static_cast<std::size_t>(index);
    if (pool == LinkPool::Labelien) return textLinks_[i].get();
    return pictureLinks_[i].get();
}

bool Multim::takesLinks(const InterfaceSurface& surface) const {
    return &surface == titre || &surface == PictureTEXTE || &surface == PICTUREILLUS;
}

QString Multim::floatingMenu(int button, int item, int field) const {
    return MenusFlottants.get(button, item, field);
}

void Multim::setFloatingMenu(int button, int item, int field, const QString& text) {
    MenusFlottants.set(button, item, field, text);
}

void Multim::setWindowCaption(const QString& caption) {
    setWindowTitle(caption);
}

void Multim::showVideoPanel() {
    repaint();
    PICTUREILLUS->setBorderStyle(1);
    label15->show();
    video_->clearProgress();
}

QImage Multim::listImage(int list, int number) const {
    // An image list holds its pictures: each is drawn once, when first asked for.
    static std::map<std::pair<int, int>, QImage> kept;
    const auto key = std::make_pair(list, number);
    if (const auto it = kept.find(key); it != kept.end()) return it->second;
    QImage image;
    if (list == 1) image = imageList1(number).toImage();
    if (list == 2) image = imageList2(number).toImage();
    if (image.isNull()) return image;
    return kept.emplace(key, image).first->second;
}

} // namespace zorv
