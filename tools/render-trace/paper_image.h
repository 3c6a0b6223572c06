#pragma once
// Paper as a picture: the printer surface drawing its sheet onto an image at the printer's
// resolution instead of sending it, for the page painter. Everything else (the scale, the
// line widths, the tints beneath the text) is the printer's.
#include "platform/forms/printer_surface.h"

#include <QImage>

namespace zorv {

class PaperImage : public PrinterSurface {
public:
    // The sheet is the printer's printable area at its resolution, white.
    explicit PaperImage(QPrinter& printer);
    ~PaperImage() override;

    // What the finished sheets hold, cut below the last dot that is not white; a null image
    // when nothing was drawn.
    QImage drawn() const;

protected:
    QPaintDevice* device() override { return &sheet_; }
    const QPaintDevice* measureDevice() const override { return &sheet_; }

private:
    QImage sheet_;
};

} // namespace zorv
