#pragma once
// The printer as a drawing surface: twips of the page's printable area over a QPrinter
// (PDF output makes printing testable). x = 0 lies at the left scale origin, which the
// printing of course pages shifts to centre its column. The document starts with the first
// drawing (a printer that cannot start one refuses it); newPage() starts the next sheet,
// endDoc() sends the whole document and brings the scale origin and the font back to their
// defaults for the next one; it throws StepError when no document could be started or sent.
#include "platform/forms/painter_surface.h"

#include <QPrinter>

#include <vector>

namespace zorv {

class PrinterSurface : public PainterSurface {
public:
    explicit PrinterSurface(QPrinter& printer);
    ~PrinterSurface() override;

    QString name() const override { return QStringLiteral("Printer"); }

    double scaleWidth() const override; // printable width, twips
    double scaleHeight() const;         // printable height, twips
    double twipsPerDotX() const override;
    double twipsPerDotY() const override;
    double scaleLeft() const { return scaleLeft_; }
    void setScaleLeft(double twips); // the twips value of the printable area's left edge
    double scaleTop() const { return scaleTop_; }
    void setScaleTop(double twips);

    // The sheet's size in twips; the printer's size and place cannot be set (StepError).
    double height() const override { return scaleHeight(); }
    void setHeight(double h) override;
    double width() const override { return scaleWidth(); }
    void setWidth(double w) override;
    double left() const override { return 0; }
    void setLeft(double x) override;
    double top() const override { return 0; }
    void setTop(double y) override;

    // Paper cannot be cleared or shown: both are refused (StepError).
    void cls() override;
    void refresh() override;

    void newPage();
    void endDoc();
    QPrinter& printer() { return printer_; }

protected:
    QPaintDevice* device() override { return &printer_; }
    const QPaintDevice* measureDevice() const override { return &printer_; }
    double originX() const override { return scaleLeft_; }
    double originY() const override { return scaleTop_; }
    // Paper takes no raster operations: a sheet is kept as its drawing calls until it is
    // finished, and a tint drawn in draw mode 9 goes beneath what the sheet already holds,
    // so that the text it shades stays readable, as on screen.
    void draw(const DrawOp& op) override;

private:
    void flushSheet();

    QPrinter& printer_;
    std::vector<DrawOp> sheet_;
    size_t tints_ = 0; // tints at the front of the sheet
    double scaleLeft_ = 0;
    double scaleTop_ = 0;
};

} // namespace zorv
