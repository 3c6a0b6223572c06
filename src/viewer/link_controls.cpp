#include "link_controls.h"

#include "common/resume.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "renderer/render_host.h"

#include <cmath>

namespace zorv {

namespace {

// The boxes that hold link controls draw in twips; the controls are placed in their pixels.
constexpr double kTwips = PictureBox::kTwipsPerPixel;

int pixels(double twips) {
    return static_cast<int>(std::lround(twips / kTwips));
}

void moveInto(QWidget* control, InterfaceSurface& surface) {
    auto* box = dynamic_cast<QWidget*>(&surface);
    if (!box) throw StepError("not a box of the window");
    if (control->parentWidget() != box) {
        const bool visible = control->isVisibleTo(control->parentWidget());
        control->setParent(box);
        control->setVisible(visible);
    }
    control->raise();
}

} // namespace

QFont& TextLink::pendingFont() {
    if (!font_) font_ = label_->font();
    return *font_;
}

void TextLink::giveFont() const {
    if (!font_) return;
    const QFont font = *font_;
    font_.reset();
    label_->setFontAndCaption(font, label_->caption());
}

QString TextLink::tag() const {
    return label_->tag;
}
void TextLink::setTag(const QString& tag) {
    label_->tag = tag;
}
void TextLink::setContainer(InterfaceSurface& surface) {
    giveFont();
    moveInto(label_, surface);
}
void TextLink::setLeft(double twips) {
    giveFont();
    label_->move(pixels(twips), label_->y());
}
void TextLink::setTop(double twips) {
    giveFont();
    label_->move(label_->x(), pixels(twips));
}
double TextLink::width() const {
    giveFont();
    return label_->width() * kTwips;
}
void TextLink::setVisible(bool visible) {
    giveFont();
    label_->setVisible(visible);
}
void TextLink::setFontSize(double points) {
    pendingFont().setPointSizeF(points);
}
void TextLink::setFontName(const QString& name) {
    pendingFont().setFamily(name);
}
void TextLink::setFontItalic(bool on) {
    pendingFont().setItalic(on);
}
void TextLink::setFontBold(bool on) {
    pendingFont().setBold(on);
}
void TextLink::setForeColor(Colour c) {
    // The colour does not depend on the font.
    label_->setForeColor(c);
}
void TextLink::setCaption(const QString& caption) {
    if (!font_) {
        label_->setCaption(caption);
        return;
    }
    const QFont font = *font_;
    font_.reset();
    label_->setFontAndCaption(font, caption);
}

QString PictureLink::tag() const {
    return image_->tag;
}
void PictureLink::setTag(const QString& tag) {
    image_->tag = tag;
}
void PictureLink::setContainer(InterfaceSurface& surface) {
    moveInto(image_, surface);
}
void PictureLink::setLeft(double twips) {
    image_->move(pixels(twips), image_->y());
}
void PictureLink::setTop(double twips) {
    image_->move(image_->x(), pixels(twips));
}
double PictureLink::width() const {
    return image_->width() * kTwips;
}
void PictureLink::setVisible(bool visible) {
    image_->setVisible(visible);
}

void PictureLink::setPicture(int list, int number) {
    const QImage image = renderHost().listImage(list, number);
    if (image.isNull()) throw StepError("no such picture in the list");
    // A link image mostly shows the picture it showed on the last page: that one is made a
    // pixmap and named once.
    if (list != list_ || number != number_ || image.cacheKey() != made_) {
        list_ = list;
        number_ = number;
        made_ = image.cacheKey();
        pixmap_ = QPixmap::fromImage(image);
        name_ = QStringLiteral("ImageList%1(%2)").arg(list).arg(number);
    }
    image_->setPicture(pixmap_, name_);
}

void PictureLink::setToolTipText(const QString& tip) {
    image_->setToolTip(tip);
}

} // namespace zorv
