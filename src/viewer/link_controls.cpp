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

QString TextLink::tag() const {
    return label_->tag;
}
void TextLink::setTag(const QString& tag) {
    label_->tag = tag;
}
void TextLink::setContainer(InterfaceSurface& surface) {
    moveInto(label_, surface);
}
void TextLink::setLeft(double twips) {
    label_->move(pixels(twips), label_->y());
}
void TextLink::setTop(double twips) {
    label_->move(label_->x(), pixels(twips));
}
double TextLink::width() const {
    return label_->width() * kTwips;
}
void TextLink::setVisible(bool visible) {
    label_->setVisible(visible);
}
void TextLink::setFontSize(double points) {
    label_->setFontSize(points);
}
void TextLink::setFontName(const QString& name) {
    label_->setFontName(name);
}
void TextLink::setFontItalic(bool on) {
    label_->setFontItalic(on);
}
void TextLink::setFontBold(bool on) {
    label_->setFontBold(on);
}
void TextLink::setForeColor(Colour c) {
    label_->setForeColor(c);
}
void TextLink::setCaption(const QString& caption) {
    label_->setCaption(caption);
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
    image_->setPicture(QPixmap::fromImage(image),
                       QStringLiteral("ImageList%1(%2)").arg(list).arg(number));
}

void PictureLink::setToolTipText(const QString& tip) {
    image_->setToolTip(tip);
}

} // namespace zorv
