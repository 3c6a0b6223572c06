#pragma once
// A drawing surface: anything the page renderer draws on (a picture box of a window, the
// printer, or the recording surface of the tests). Drawing coordinates are twips of the
// surface; the surface's own size and position are in the units of its container (pixels for
// screen surfaces). A setter the surface cannot honour throws StepError and leaves the
// earlier value.
#include "common/palette.h"

#include <QImage>
#include <QString>

namespace zorv {

struct SurfaceFont {
    double size = 10; // points
    QString name = QStringLiteral("Arial");
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

class InterfaceSurface {
public:
    enum class LineStyle { Segment, Outline, Filled }; // segment, outline box, filled box

    virtual ~InterfaceSurface() = default;

    // The control's name ("PictureTEXTE", "titre", "Printer"...), for traces and messages.
    virtual QString name() const = 0;

    // The pen: top-left corner of the next printed text, start of relative drawing.
    virtual double currentX() const = 0;
    virtual double currentY() const = 0;
    virtual void setCurrentX(double x) = 0;
    virtual void setCurrentY(double y) = 0;

    virtual Colour foreColor() const = 0;
    virtual void setForeColor(Colour c) = 0;

    virtual const SurfaceFont& font() const = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setFontName(const QString& name) = 0;
    virtual void setFontBold(bool on) = 0;
    virtual void setFontItalic(bool on) = 0;
    virtual void setFontUnderline(bool on) = 0;

    virtual void setDrawWidth(int pixels) = 0; // pixels of the device
    virtual int drawWidth() const = 0;
    virtual void setDrawMode(int mode) = 0; // 13 copy pen, 9 mask pen
    virtual int drawMode() const = 0;

    virtual double scaleWidth() const = 0; // inner width, twips

    // Twips per dot of the device drawn on: 15 on the screen, 1440 / resolution on paper.
    // What depends on the device's dots (the gradient step of a shaded row) reads it here.
    virtual double twipsPerDotX() const = 0;
    virtual double twipsPerDotY() const = 0;

    // Outer size and position, in the units of the container.
    virtual double height() const = 0;
    virtual void setHeight(double h) = 0;
    virtual double width() const = 0;
    virtual void setWidth(double w) = 0;
    virtual double left() const = 0;
    virtual void setLeft(double x) = 0;
    virtual double top() const = 0;
    virtual void setTop(double y) = 0;

    // Measures in the current font, twips.
    virtual double textWidth(const QString& text) = 0;
    virtual double textHeight(const QString& text) = 0;

    // Draws text with its top-left corner at the pen, background under the glyphs untouched.
    // Without line end the pen moves right by the text's width; with line end (only used
    // with an empty text) it goes to X 0 and one text line down.
    virtual void print(const QString& text, bool lineEnd = false) = 0;

    // Segment, outline box or filled box between two points; the pen ends at (x2, y2).
    virtual void line(double x1, double y1, double x2, double y2, Colour colour,
                      LineStyle kind = LineStyle::Segment) = 0;

    // A picture at (x, y), at its own size (w, h < 0) or at the given size, in twips.
    // The pen does not move. `source` names the file, for traces.
    virtual void paintPicture(const QImage& picture, const QString& source, double x, double y,
                              double w = -1, double h = -1) = 0;

    // Clears to the background colour and puts the pen at (0, 0).
    virtual void cls() = 0;
    // Shows at once what has been drawn so far.
    virtual void refresh() = 0;
};

} // namespace zorv
