#pragma once
// The recording surface of the tests and the page tracer: it draws nothing, logs each drawing
// call as one trace line, and measures text with fixed metrics so that traces do not depend
// on installed fonts: TextWidth = 10 x size x characters, TextHeight = 24 x size (twips).
//
// Trace line format: the call, then key=value fields separated by one blank; twips as whole
// numbers (halves to even), colours as #rrggbb, texts as JSON strings.
#include "platform/forms/surface.h"

#include <QString>
#include <QStringList>

namespace zorv {

// One trace shared by every surface (and control) of a rendering, in call order.
class TraceLog {
public:
    void add(const QString& line) { lines_.append(line); }
    const QStringList& lines() const { return lines_; }
    QString text() const; // every line followed by "\n"
    void clear() { lines_.clear(); }

private:
    QStringList lines_;
};

// Field values of trace lines.
QString traceTwips(double twips);    // whole number, halves to even
QString traceNumber(double value);   // shortest exact form ("10", "9.75")
QString traceColour(Colour c);       // "#rrggbb"
QString traceText(const QString& s); // JSON string, quotes included

class RecordingSurface : public InterfaceSurface {
public:
    // A box `name` whose inner width is scaleWidth twips (its Width in pixels follows at
    // 15 twips per pixel) and whose Height is heightPixels.
    RecordingSurface(const QString& name, TraceLog& log, double scaleWidth = 9000,
                     double heightPixels = 1000);

    QString name() const override { return name_; }

    double currentX() const override { return x_; }
    double currentY() const override { return y_; }
    void setCurrentX(double x) override;
    void setCurrentY(double y) override;

    Colour foreColor() const override { return foreColor_; }
    void setForeColor(Colour c) override { foreColor_ = c & 0xFFFFFF; }

    const SurfaceFont& font() const override { return font_; }
    // As on the real surfaces: a size of 0 or below, or an empty name, is refused.
    void setFontSize(double points) override;
    void setFontName(const QString& name) override;
    void setFontBold(bool on) override { font_.bold = on; }
    void setFontItalic(bool on) override { font_.italic = on; }
    void setFontUnderline(bool on) override { font_.underline = on; }

    void setDrawWidth(int pixels) override;
    int drawWidth() const override { return drawWidth_; }
    void setDrawMode(int mode) override;
    int drawMode() const override { return drawMode_; }

    double scaleWidth() const override { return scaleWidth_; }

    double height() const override { return height_; }
    void setHeight(double h) override; // logged
    double width() const override { return width_; }
    void setWidth(double w) override; // the inner width follows
    double left() const override { return left_; }
    void setLeft(double x) override { left_ = x; }
    double top() const override { return top_; }
    void setTop(double y) override { top_ = y; }

    double textWidth(const QString& text) override;
    double textHeight(const QString& text) override;

    void print(const QString& text, bool lineEnd = false) override;
    void line(double x1, double y1, double x2, double y2, Colour colour,
              LineStyle kind = LineStyle::Segment) override;
    void paintPicture(const QImage& picture, const QString& source, double x, double y,
                      double w = -1, double h = -1) override;
    void cls() override;
    void refresh() override;

private:
    QString name_;
    TraceLog& log_;
    double x_ = 0;
    double y_ = 0;
    Colour foreColor_ = 0;
    SurfaceFont font_;
    int drawWidth_ = 1;
    int drawMode_ = 13;
    double scaleWidth_;
    double width_;
    double height_;
    double left_ = 0;
    double top_ = 0;
};

} // namespace zorv
