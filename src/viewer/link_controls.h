#pragma once
// The main window's link labels and link images as the renderer claims and places them.
#include "renderer/link_control.h"

#include <QFont>
#include <QPixmap>
#include <QString>

#include <optional>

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
    // The font members a tag sets one after the other are given to the label together, with
    // its caption or before anything else is asked of it: the label lays its caption out
    // once, in the font it ends with, rather than once a member.
    QFont& pendingFont();
    void giveFont() const;
    Label* label_;
    mutable std::optional<QFont> font_;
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
    // The last picture of a list made a pixmap for this image.
    int list_ = 0;
    int number_ = 0;
    qint64 made_ = 0;
    QPixmap pixmap_;
    QString name_;
};

} // namespace zorv
