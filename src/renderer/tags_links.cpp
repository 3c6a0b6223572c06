// Links, floating menus, the main window's caption and the page's video. Links are controls
// of the main window claimed from its two pools and placed at the pen; nothing is drawn on a
// box of the window. Every step runs on its own (resume next).
#include "renderer/tags.h"

#include "common/numbers.h"
#include "common/resume.h"
#include "platform/forms/access_key.h"
#include "renderer/render_host.h"

#include <algorithm>

namespace zorv::tags {

namespace {

const QString kFloating = QStringLiteral("FLOTTANT");
const QString kCrLf = QStringLiteral("\r\n");
// A row of the floating-menu table that no element of the pool reads (elements are 0 to 17):
// the menu items of a page rendered on paper go there, away from the page on screen.
constexpr std::int16_t kButtonOffWindow = 20;

// The lowest element whose Tag is empty; element 0 again when none is free. Every element's
// Tag is read, from the highest down: there is no free list.
int claim(LinkPool pool) {
    RenderHost& host = renderHost();
    int freeElement = -1;
    const int n = host.linkCount(pool);
    for (int i = n - 1; i >= 0; --i) {
        step([&] {
            LinkControl* c = host.link(pool, i);
            if (!c) throw StepError("no such element");
            if (c->tag().isEmpty()) freeElement = i;
        });
    }
    return freeElement < 0 ? 0 : freeElement;
}

LinkControl& element(LinkPool pool, int index) {
    LinkControl* c = renderHost().link(pool, index);
    if (!c) throw StepError("no such element");
    return *c;
}

// Claims an element and places it at the pen of the current surface: container, position,
// the tag's own properties, shown, then the pen moves right past it. Returns the element.
template <typename Properties> int place(LinkPool pool, Properties&& properties) {
    const int i = claim(pool);
    step([&] { element(pool, i).setContainer(drawingSurface()); });
    step([&] { element(pool, i).setLeft(drawingSurface().currentX()); });
    step([&] { element(pool, i).setTop(drawingSurface().currentY()); });
    properties(i);
    step([&] { element(pool, i).setVisible(true); });
    step([&] {
        InterfaceSurface& s = drawingSurface();
        s.setCurrentX(s.currentX() + element(pool, i).width());
    });
    return i;
}

// Paper, or another window's box, cannot hold the window's controls: nothing is claimed and
// what the link shows is drawn in its place, so the printed line reads on and the pen moves
// past it as on screen.
bool foreignSurface() {
    InterfaceSurface* s = renderState().SurfaceDessin;
    return s && !renderHost().takesLinks(*s);
}

void printCaption(const QString& caption) {
    InterfaceSurface& s = drawingSurface();
    const double x = s.currentX();
    const double y = s.currentY();
    double width = 0;
    double dy = 0;
    // The caption as the label shows it: its access marks are not text.
    for (const QString& line : accessMarked(caption).text.split(kCrLf)) {
        step([&] {
            s.setCurrentX(x);
            s.setCurrentY(y + dy);
            width = std::max(width, s.textWidth(line));
            s.print(line);
        });
        step([&] { dy += s.textHeight(line); });
    }
    step([&] { s.setCurrentX(x + width); });
    step([&] { s.setCurrentY(y); });
}

void paintImage(int list, int number) {
    const QImage image = renderHost().listImage(list, number);
    if (image.isNull()) throw StepError("no such picture");
    InterfaceSurface& s = drawingSurface();
    s.paintPicture(image, QStringLiteral("ImageList%1:%2").arg(list).arg(number), s.currentX(),
                   s.currentY());
    s.setCurrentX(s.currentX() + image.width() * renderHost().twipsPerPixelX());
}

// The picture number of a two-character field.
int pictureNumber(const QString& field) {
    return toInt16(fieldNumber(field));
}

// The caption with the waiting first line, which is used up.
QString withPrefix(const QString& caption) {
    EtatRendu& e = renderState();
    QString result = caption;
    if (!e.PrefixeLien.isEmpty()) result = e.PrefixeLien + caption;
    e.PrefixeLien.clear();
    return result;
}

} // namespace

void LIER1(const TagLine& tag) {
    renderState().PrefixeLien = tag.after(5) + kCrLf;
}

void LIERT(const TagLine& tag) {
    const auto parts = splitCaptionCode(tag, 5);
    if (!parts) return;
    const QString caption = withPrefix(parts->first);
    const QString& code = parts->second;
    if (foreignSurface()) {
        printCaption(caption);
        return;
    }
    place(LinkPool::Labelien, [&](int i) {
        const SurfaceFont font = drawingSurface().font();
        step([&] { element(LinkPool::Labelien, i).setFontSize(font.size); });
        step([&] { element(LinkPool::Labelien, i).setFontName(font.name); });
        step([&] { element(LinkPool::Labelien, i).setFontItalic(font.italic); });
        step([&] { element(LinkPool::Labelien, i).setFontBold(font.bold); });
        step([&] { element(LinkPool::Labelien, i).setForeColor(drawingSurface().foreColor()); });
        step([&] { element(LinkPool::Labelien, i).setCaption(caption); });
        step([&] { element(LinkPool::Labelien, i).setTag(code); });
    });
}

void LIERI(const TagLine& tag) {
    const QString nn = tag.middle(6, 2);
    const QString code = tag.text.mid(7);
    if (foreignSurface()) {
        step([&] { paintImage(1, pictureNumber(nn)); });
        return;
    }
    place(LinkPool::Imagelien, [&](int i) {
        step([&] { element(LinkPool::Imagelien, i).setPicture(1, pictureNumber(nn)); });
        step([&] { element(LinkPool::Imagelien, i).setTag(code); });
    });
}

void LIERX(const TagLine& tag) {
    const auto parts = splitCaptionCode(tag, 5);
    if (!parts) return;
    const QString& tooltip = parts->first;
    const QString nn = parts->second.left(2);
    const QString code = parts->second.mid(2);
    if (foreignSurface()) {
        step([&] { paintImage(2, pictureNumber(nn)); });
        return;
    }
    place(LinkPool::Imagelien, [&](int i) {
        step([&] { element(LinkPool::Imagelien, i).setPicture(2, pictureNumber(nn)); });
        step([&] { element(LinkPool::Imagelien, i).setTag(code); });
        step([&] { element(LinkPool::Imagelien, i).setToolTipText(tooltip); });
    });
}

void LIERF(const TagLine& tag) {
    const QString nn = tag.right(2);
    if (foreignSurface()) {
        renderState().BoutonFlottant = kButtonOffWindow;
        step([&] { paintImage(2, pictureNumber(nn)); });
        return;
    }
    place(LinkPool::Imagelien, [&](int i) {
        renderState().BoutonFlottant = static_cast<std::int16_t>(i);
        step([&] { element(LinkPool::Imagelien, i).setPicture(2, pictureNumber(nn)); });
        step([&] { element(LinkPool::Imagelien, i).setTag(kFloating); });
    });
}

void ADMEN(const TagLine& tag) {
    const auto parts = splitCaptionCode(tag, 5);
    if (!parts) return;
    const QString caption = withPrefix(parts->first);
    RenderHost& host = renderHost();
    const int button = renderState().BoutonFlottant;
    // The lowest item without a caption; item 0 again when all ten have one.
    int item = 0;
    for (int j = 9; j >= 0; --j)
        step([&] {
            if (host.floatingMenu(button, j, 1).isEmpty()) item = j;
        });
    step([&] { host.setFloatingMenu(button, item, 1, caption); });
    step([&] { host.setFloatingMenu(button, item, 2, parts->second); });
}

void TITBAR(const TagLine& tag) {
    // The program's name, padded with blanks to 36 characters, then the page's title.
    renderHost().setWindowCaption(QStringLiteral("Vastelune - BRUNAX") +
                                  QString(18, QLatin1Char(' ')) + tag.after(6));
}

void VIDEO(const TagLine& tag) {
    renderState().FichierVideo = tag.after(5);
    renderHost().showVideoPanel();
}

} // namespace zorv::tags
