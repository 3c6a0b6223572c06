#include "paper_image.h"

#include "common/resume.h"

#include <QPrinter>

#include <cmath>

namespace zorv {

PaperImage::PaperImage(QPrinter& printer) : PrinterSurface(printer) {
    const int dpi = printer.resolution();
    sheet_ = QImage(printer.pageLayout().paintRectPixels(dpi).size(), QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / 0.0254));
    sheet_.setDotsPerMeterX(dotsPerMetre);
    sheet_.setDotsPerMeterY(dotsPerMetre);
    sheet_.fill(Qt::white);
}

PaperImage::~PaperImage() {
    // The sheet goes with this object: what is still kept is drawn now, not by the base. A
    // sheet that cannot be drawn on has nothing to lose.
    step([&] { endDoc(); });
}

QImage PaperImage::drawn() const {
    const QRgb white = qRgb(255, 255, 255);
    for (int y = sheet_.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(sheet_.constScanLine(y));
        for (int x = 0; x < sheet_.width(); ++x)
            if ((row[x] | 0xFF000000) != white) return sheet_.copy(0, 0, sheet_.width(), y + 1);
    }
    return {};
}

} // namespace zorv
