#include "controles_liens.h"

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

void deplacerDans(QWidget* controle, InterfaceSurface& surface) {
    auto* box = dynamic_cast<QWidget*>(&surface);
    if (!box) throw StepError("not a box of the window");
    if (controle->parentWidget() != box) {
        const bool visible = controle->isVisibleTo(controle->parentWidget());
        controle->setParent(box);
        controle->setVisible(visible);
    }
    controle->raise();
}

} // namespace

QString LienTexte::tag() const {
    return label_->tag;
}
void LienTexte::setTag(const QString& tag) {
    label_->tag = tag;
}
void LienTexte::setConteneur(InterfaceSurface& surface) {
    deplacerDans(label_, surface);
}
void LienTexte::setLeft(double twips) {
    label_->move(pixels(twips), label_->y());
}
void LienTexte::setTop(double twips) {
    label_->move(label_->x(), pixels(twips));
}
double LienTexte::width() const {
    return label_->width() * kTwips;
}
void LienTexte::setVisible(bool visible) {
    label_->setVisible(visible);
}
void LienTexte::setFontSize(double points) {
    label_->setFontSize(points);
}
void LienTexte::setFontName(const QString& name) {
    label_->setFontName(name);
}
void LienTexte::setFontItalic(bool on) {
    label_->setFontItalic(on);
}
void LienTexte::setFontBold(bool on) {
    label_->setFontBold(on);
}
void LienTexte::setForeColor(Colour c) {
    label_->setForeColor(c);
}
void LienTexte::setCaption(const QString& caption) {
    label_->setCaption(caption);
}

QString LienImage::tag() const {
    return image_->tag;
}
void LienImage::setTag(const QString& tag) {
    image_->tag = tag;
}
void LienImage::setConteneur(InterfaceSurface& surface) {
    deplacerDans(image_, surface);
}
void LienImage::setLeft(double twips) {
    image_->move(pixels(twips), image_->y());
}
void LienImage::setTop(double twips) {
    image_->move(image_->x(), pixels(twips));
}
double LienImage::width() const {
    return image_->width() * kTwips;
}
void LienImage::setVisible(bool visible) {
    image_->setVisible(visible);
}

void LienImage::setPicture(int liste, int numero) {
    const QImage image = renderHost().listImage(liste, numero);
    if (image.isNull()) throw StepError("no such picture in the list");
    image_->setPicture(QPixmap::fromImage(image));
}

void LienImage::setToolTipText(const QString& tip) {
    image_->setToolTip(tip);
}

} // namespace zorv
