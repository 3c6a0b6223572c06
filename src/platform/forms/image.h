#pragma once
// An image control: shows a picture at its own size (the control takes the picture's size), with
// a tag, a tooltip, a mouse pointer and a click event.
#include "platform/forms/single_click.h"

#include <QLabel>
#include <QPixmap>

namespace zorv {

class Image : public QLabel {
    Q_OBJECT
public:
    explicit Image(QWidget* parent = nullptr);

    const QPixmap& picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    // Loads a picture file; a file that is missing or not a picture leaves the picture as it
    // was and returns false.
    bool loadPicture(const QString& path);

    QString tag;

    int mousePointer() const { return pointer_; }
    void setMousePointer(int pointer);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    int pointer_ = 0;
    SingleClick click_;
};

} // namespace zorv
