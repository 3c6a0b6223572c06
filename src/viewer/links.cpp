// What makes the link controls of a page live: clicks on text links and link images, the
// floating menu of a floating-menu button, and the hover emphasis of the text links.
#include "multim.h"

#include "common/resume.h"
#include "floating_menu.h"
#include "pictograms.h"
#include "platform/forms/command_button.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/mouse_pointer.h"
#include "platform/forms/picture_box.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>

namespace zorv {

namespace {

// Mouse moves: a move over a text link emphasises it alone and goes no further (it would
// reach the box under the link and clear the emphasis again); a move over a link image
// changes nothing; a move over the window's background, the text frame, the hidden frame
// or one of the three boxes themselves (not over a control inside them) clears it.
class HoverFilter : public QObject {
public:
    explicit HoverFilter(Multim& owner) : QObject(&owner), window_(owner) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseMove) return false;
        for (std::size_t i = 0; i < window_.Labelien.size(); ++i)
            if (watched == window_.Labelien[i]) {
                window_.Labelien_MouseMove(static_cast<int>(i));
                return true;
            }
        for (Image* im : window_.Imagelien)
            if (watched == im) return true;
        auto* w = static_cast<QWidget*>(watched);
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (!w->childAt(p)) {
            std::int16_t noLink = 1000;
            window_.EffacerSurvol(noLink);
        }
        return false;
    }

private:
    Multim& window_;
};

} // namespace

void Multim::connectLinks() {
    setCustomPointer(linkCursor());
    for (QWidget* w : findChildren<QWidget*>())
        if (w->property("mousePointer").toInt() == pointers::Link)
            applyMousePointer(w, pointers::Link);

    auto* hover = new HoverFilter(*this);
    for (std::size_t i = 0; i < Labelien.size(); ++i) {
        Label* l = Labelien[i];
        l->setMousePointer(pointers::Link);
        l->installEventFilter(hover);
        connect(l, &Label::clicked, this, [this, i] { Labelien_Click(static_cast<int>(i)); });
    }
    for (std::size_t i = 0; i < Imagelien.size(); ++i) {
        Image* im = Imagelien[i];
        im->setMouseTracking(true);
        im->installEventFilter(hover);
        connect(im, &Image::clicked, this, [this, i] { Imagelien_Click(static_cast<int>(i)); });
    }
    for (QWidget* w : std::initializer_list<QWidget*>{this, frameqz, Framebase, PICTUREILLUS,
                                                      PictureTEXTE, titre}) {
        w->setMouseTracking(true);
        w->installEventFilter(hover);
    }

    connect(avant, &QToolButton::clicked, this, [this] { avant_Click(); });
    connect(apres, &QToolButton::clicked, this, [this] { apres_Click(); });
    connect(avantcours, &Image::clicked, this, [this] { avantcours_Click(); });
    connect(suite, &Image::clicked, this, [this] { suite_Click(); });
}

void Multim::Labelien_Click(int index) {
    Label* l = Labelien.at(static_cast<size_t>(index));
    l->setMousePointer(pointers::Hourglass);
    followCopy(l->tag);
    l->setMousePointer(pointers::Link);
}

void Multim::Imagelien_Click(int index) {
    Image* im = Imagelien.at(static_cast<size_t>(index));
    if (im->tag != QLatin1String("FLOTTANT")) {
        im->setMousePointer(pointers::Hourglass);
        followCopy(im->tag);
        im->setMousePointer(pointers::Link);
        return;
    }
    MenuFlot& menu = menuflot(*this);
    const auto& entries = MenusFlottants.at(static_cast<size_t>(index));
    for (std::size_t j = 0; j < entries.size(); ++j) {
        const int e = static_cast<int>(j);
        if (entries[j][1].isEmpty())
            menu.hideEntry(e);
        else
            menu.setEntry(e, entries[j][1], entries[j][2]);
    }
    menu.showAt(QCursor::pos());
    unloadMenuflot();
}

void Multim::Labelien_MouseMove(int index) {
    std::int16_t i = static_cast<std::int16_t>(index);
    EffacerSurvol(i);
    Label* l = Labelien.at(static_cast<size_t>(index));
    if (StyleSurvol == 0)
        l->setFontBold(true);
    else
        l->setFontUnderline(true);
}

void Multim::EffacerSurvol(std::int16_t& index) {
    const int n = static_cast<int>(Labelien.size());
    for (int i = 0; i < n; ++i) {
        if (i == index) continue;
        Label* l = Labelien[static_cast<size_t>(i)];
        // The style is read afresh for every label.
        if (StyleSurvol == 0)
            l->setFontBold(false);
        else
            l->setFontUnderline(false);
    }
}

} // namespace zorv
