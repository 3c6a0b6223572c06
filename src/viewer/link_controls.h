#pragma once
// The main window's link labels and link images as the renderer claims and places them.
#include "renderer/link_control.h"

namespace zorv {

class Image;
class Label;

class TextLink : public LinkControl {
public:
    explicit TextLink(Label* label) : label_(label) {}

    QString tag() const override;
    void setTag(const QString& tag) override;
    void setContainer(InterfaceSurface& surface) override;
    void setLeft(double twips) override;
    void setTop(double twips) override;
    double width() const override;
    void setVisible(bool visible) override;

    void setFontSize(double points) override;
    void setFontName(const QString& name) override;
    void setFontItalic(bool on) override;
    void setFontBold(bool on) override;
    void setForeColor(Colour c) override;
    void setCaption(const QString& caption) override;

private:
    Label* label_;
};

class PictureLink : public LinkControl {
public:
    explicit PictureLink(Image* image) : image_(image) {}

    QString tag() const override;
    void setTag(const QString& tag) override;
    void setContainer(InterfaceSurface& surface) override;
    void setLeft(double twips) override;
    void setTop(double twips) override;
    double width() const override;
    void setVisible(bool visible) override;

    void setPicture(int list, int number) override;
    void setToolTipText(const QString& tip) override;

private:
    Image* image_;
};

} // namespace zorv
