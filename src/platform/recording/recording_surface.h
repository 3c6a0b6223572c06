#pragma once
// The recording surface of the tests and the page tracer: it draws nothing, logs each drawing
// call as one trace line, and measures text with fixed metrics so that traces do not depend
// on installed fonts: TextWidth = 10 x size x characters, TextHeight = 24 x size (twips).
// Its dots are 15 twips, as the screen's pixels.
#include "platform/forms/pen_surface.h"
#include "platform/recording/trace_log.h"

namespace zorv {

class RecordingSurface : public PenSurface {
public:
    // A box `name` whose inner width is scaleWidth twips (its Width in pixels follows at
    // 15 twips per pixel) and whose Height is heightPixels.
    RecordingSurface(const QString& name, TraceLog& log, double scaleWidth = 9000,
                     double heightPixels = 1000);

    QString name() const override { return name_; }

    double scaleWidth() const override { return scaleWidth_; }
    double twipsPerDotX() const override { return 15; }
    double twipsPerDotY() const override { return 15; }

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

protected:
    TraceLog& log() { return log_; }

private:
    QString name_;
    TraceLog& log_;
    double scaleWidth_;
    double width_;
    double height_;
    double left_ = 0;
    double top_ = 0;
};

} // namespace zorv
