#pragma once
// What the picture box and the printer share: a surface drawn with QPainter on a device whose
// dots are a fixed number of twips. The font is resolved and measured here; the device, its
// geometry and its clearing are the subclass's.
#include "platform/forms/faces.h"
#include "platform/forms/pen_surface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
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

class PainterSurface : public PenSurface {
public:
    PainterSurface();
    ~PainterSurface() override;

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
    // Ends the painting on the device; false when none was going on or the device could not
    // finish it (a print document that could not be sent).
    bool endPainting();
    bool painting() const { return painter_.isActive(); }

    double dotX(double twipsX) const { return (twipsX - originX()) / twipsPerDotX(); }
    double dotY(double twipsY) const { return (twipsY - originY()) / twipsPerDotY(); }
    void fontChanged() override;

private:
    // Pages switch among a few fonts: each one resolved is kept with its metrics.
    struct ResolvedFont {
        SurfaceFont surfaceFont;
        QFont font;
        QFontMetricsF metrics; // widths
        LineMetrics line;      // the face's own line, in dots of the device
        // Widths of texts measured in it, in dots: pages print the same words and blanks
        // again and again.
        mutable QHash<QString, double> widths;
    };

    const ResolvedFont& resolve();
    const QFontMetricsF& metrics() { return resolve().metrics; }
    QString shown(const QString& text) const {
        return pictogram_ ? drawableText(font().name, text) : text;
    }

    std::vector<ResolvedFont> resolved_;
    const ResolvedFont* current_ = nullptr;
    bool fontDirty_ = true;
    bool pictogram_ = false; // the face takes translated codes
    QFont painterFont_;
    bool painterFontSet_ = false;
    QPainter painter_;
};

} // namespace zorv
