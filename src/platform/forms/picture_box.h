#pragma once
// A picture box: a widget that is also a drawing surface. What is drawn on it is kept in an
// image at 96 dpi and shown again by its paint handler whenever the widget is exposed.
// Drawing is in twips (15 per pixel); its size and position are in pixels of its container.
// The kept drawing covers the inner area only: when the box shrinks, what lies outside is
// lost; when it grows, the new area is background.
//
// Note: width(), height() and font() are the surface's (doubles, the font the markup sets); the
// widget's own are reached as QWidget::width() and so on.
#include "platform/forms/kept_drawing.h"
#include "platform/forms/painter_surface.h"
#include "platform/forms/scripted_control.h"

#include <QImage>
#include <QWidget>

#include <memory>

namespace zorv {

class PictureBox : public QWidget, public PainterSurface, public ScriptedControl {
    Q_OBJECT
public:
    static constexpr double kTwipsPerPixel = 15.0;
    // Largest side in pixels; a larger size is refused (StepError).
    static constexpr int kMaxSide = 32767;

    explicit PictureBox(const QString& name, QWidget* parent = nullptr);
    ~PictureBox() override;

    QString name() const override { return name_; }
    using PainterSurface::font; // the font the markup sets, not the widget's

    double scaleWidth() const override; // inner width, twips
    double scaleHeight() const;         // inner height, twips
    double twipsPerDotX() const override { return kTwipsPerPixel; }
    double twipsPerDotY() const override { return kTwipsPerPixel; }

    // Outer size and position, pixels of the container.
    double height() const override { return QWidget::height(); }
    void setHeight(double h) override;
    double width() const override { return QWidget::width(); }
    void setWidth(double w) override;
    double left() const override { return QWidget::x(); }
    void setLeft(double x) override;
    double top() const override { return QWidget::y(); }
    void setTop(double y) override;

    void cls() override;
    void refresh() override;

    Colour backColor() const { return backColor_; }
    void
    setBackColor(Colour c); // clears the kept drawing to the colour, as the platform's box does

    // 0: no border; 1: a one-pixel single line around the inner area.
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    // The kept drawing (inner area), up to date.
    const QImage& image();

    // ScriptedControl: Point(X, Y), the colour of pixel X, Y as shown, besides the common
    // ones; its controls are placed in twips and its MouseUp receives twips.
    QWidget* controlWidget() override { return this; }
    PropertyValue legacyProperty(const QString& name, const std::vector<double>& args) override;
    double childScale() const override { return 1; }
    double mouseScale() const override { return 1; }

signals:
    // Pointer position in twips of the box.
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, double x, double y);
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    QPaintDevice* device() override;
    const QPaintDevice* measureDevice() const override;
    void draw(const DrawOp& op) override;
    void drawn() override;

private:
    QSize innerSize() const;
    void syncImage();
    void resizeOuter(int w, int h);

    QString name_;
    Colour backColor_ = 0xFFFFFF;
    int borderStyle_ = 0;
    std::unique_ptr<KeptDrawing> kept_;
    bool updatePending_ = false;
};

// A picture box whose own scale is pixels, as a window's: its controls are placed, and its
// MouseUp receives, pixels. Its drawing calls still take twips.
class PixelPictureBox : public PictureBox {
    Q_OBJECT
public:
    using PictureBox::PictureBox;
    double childScale() const override { return 15; }
    double mouseScale() const override { return 15; }
};

} // namespace zorv
