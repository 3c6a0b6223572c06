#pragma once
// An image control: shows a picture at its own size (the control takes the picture's size), with
// a tag, a tooltip, a mouse pointer and a click event.
#include "platform/forms/scripted_control.h"
#include "platform/forms/single_click.h"

#include <QLabel>
#include <QPixmap>

namespace zorv {

class Image : public QLabel, public ScriptedControl {
    Q_OBJECT
public:
    explicit Image(QWidget* parent = nullptr);

    const QPixmap& picture() const;
    QSize pictureSize() const { return size_; }
    // `name` says which picture it is, for scripts ("couv1.jpg", "ImageList1(7)").
    void setPicture(const QPixmap& picture, const QString& name = {});
    // The same from an image, made a pixmap only once the control shows: a hidden control
    // (the measuring image) takes its size alone.
    void setPicture(const QImage& picture, const QString& name = {});
    const QString& pictureName() const { return pictureName_; }
    // Loads a picture file; a file that is missing or not a picture leaves the picture as it
    // was and returns false.
    bool loadPicture(const QString& path);

    QString tag;

    int mousePointer() const { return pointer_; }
    void setMousePointer(int pointer);

    // ScriptedControl: Picture (the name of the picture it shows) and Tag besides the common
    // ones; its MouseUp receives twips.
    QWidget* controlWidget() override { return this; }
    PropertyValue legacyProperty(const QString& name, const std::vector<double>& args) override;
    double mouseScale() const override { return 1; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showPending() const;
    mutable QPixmap picture_;
    mutable QImage pending_; // a picture not made a pixmap yet
    QSize size_;
    QString pictureName_;
    int pointer_ = 0;
    SingleClick click_;
};

} // namespace zorv
