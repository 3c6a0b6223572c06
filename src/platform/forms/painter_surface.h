#pragma once
// What the picture box and the printer share: a surface drawn with QPainter on a device whose
// dots are a fixed number of twips. The pen, font, colour and line settings live here; the
// device, its geometry and its clearing are the subclass's.
#include "platform/forms/faces.h"
#include "platform/forms/surface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <optional>
#include <vector>

namespace zorv {

// One drawing call in device dots, ready to run on a painter.
struct DrawOp {
    enum class Kind { Text, Segment, Box, Fill, Picture };
    Kind kind = Kind::Text;
    QPointF a, b; // Text: baseline start; lines and boxes: the two points
    QColor colour;
    int width = 1;     // pen width, dots
    bool mask = false; // draw mode 9: pixel AND pen colour
    QString text;
    QFont font;
    QImage picture;
    QRectF target;
};

class PainterSurface : public InterfaceSurface {
public:
    PainterSurface();
    ~PainterSurface() override;

    double currentX() const override { return x_; }
    double currentY() const override { return y_; }
    void setCurrentX(double x) override;
    void setCurrentY(double y) override;

    Colour foreColor() const override { return foreColor_; }
    void setForeColor(Colour c) override;

    const SurfaceFont& font() const override { return font_; }
    // A size of 0 or below, or an empty face name, is refused (StepError): the font stays.
    void setFontSize(double points) override;
    void setFontName(const QString& name) override;
    void setFontBold(bool on) override;
    void setFontItalic(bool on) override;
    void setFontUnderline(bool on) override;

    void setDrawWidth(int pixels) override;
    int drawWidth() const override { return drawWidth_; }
    void setDrawMode(int mode) override;
    int drawMode() const override { return drawMode_; }

    double textWidth(const QString& text) override;
    double textHeight(const QString& text) override;

    void print(const QString& text, bool lineEnd = false) override;
    void line(double x1, double y1, double x2, double y2, Colour colour,
              LineStyle kind = LineStyle::Segment) override;
    void paintPicture(const QImage& picture, const QString& source, double x, double y,
                      double w = -1, double h = -1) override;

    // The Qt font drawing and measuring the current surface font.
    const QFont& qtFontNow();

protected:
    // The device drawn on; the subclass ends painting (endPainting) before replacing it.
    virtual QPaintDevice* device() = 0;
    // The device measured against (same resolution as the device).
    virtual const QPaintDevice* measureDevice() const = 0;
    virtual double twipsPerDotX() const = 0;
    virtual double twipsPerDotY() const = 0;
    // Twips at the device's left and top edge (the printer's scale origin).
    virtual double originX() const { return 0; }
    virtual double originY() const { return 0; }
    // Composition used for draw mode 9 (pixel AND pen colour) on this device.
    virtual QPainter::CompositionMode maskComposition() const {
        return QPainter::RasterOp_SourceAndDestination;
    }
    // Called after every drawing call (a screen surface schedules its repaint).
    virtual void drawn() {}
    // Carries out one drawing call; the default runs it at once on the device.
    virtual void draw(const DrawOp& op);
    // Runs a drawing call on the painter of the device.
    void execute(const DrawOp& op);

    QPainter& painter();
    void endPainting();
    bool painting() const { return painter_.isActive(); }

    double dotX(double twipsX) const { return (twipsX - originX()) / twipsPerDotX(); }
    double dotY(double twipsY) const { return (twipsY - originY()) / twipsPerDotY(); }
    void movePen(double x, double y) {
        x_ = x;
        y_ = y;
    }

private:
    // Pages switch among a few fonts: each one resolved is kept with its metrics.
    struct ResolvedFont {
        SurfaceFont surfaceFont;
        QFont font;
        QFontMetricsF metrics;
    };

    const ResolvedFont& resolve();
    const QFontMetricsF& metrics() { return resolve().metrics; }
    QString shown(const QString& text) const {
        return pictogram_ ? drawableText(font_.name, text) : text;
    }
    void fontChanged();

    double x_ = 0;
    double y_ = 0;
    Colour foreColor_ = 0;
    SurfaceFont font_;
    int drawWidth_ = 1;
    int drawMode_ = 13;

    std::vector<ResolvedFont> resolved_;
    const ResolvedFont* current_ = nullptr;
    bool fontDirty_ = true;
    bool pictogram_ = false; // the face takes translated codes
    QFont painterFont_;
    bool painterFontSet_ = false;
    QPainter painter_;
};

} // namespace zorv
