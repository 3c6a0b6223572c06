#include "printer_surface.h"

#include "common/resume.h"

#include <cmath>

namespace zorv {

PrinterSurface::PrinterSurface(QPrinter& printer) : printer_(printer) {}

PrinterSurface::~PrinterSurface() {
    if (!sheet_.empty()) flushSheet();
    endPainting();
}

void PrinterSurface::draw(const DrawOp& op) {
    if (!painting()) {
        painter(); // the document begins with its first drawing
        if (!painting()) throw StepError("no printer");
    }
    if (op.mask) {
        sheet_.insert(sheet_.begin() + static_cast<std::ptrdiff_t>(tints_), op);
        ++tints_;
    } else {
        sheet_.push_back(op);
    }
}

void PrinterSurface::flushSheet() {
    painter(); // the document begins with its first sheet, even an empty one
    for (DrawOp& op : sheet_) {
        op.mask = false;
        execute(op);
    }
    sheet_.clear();
    tints_ = 0;
}

double PrinterSurface::twipsPerDotX() const {
    return 1440.0 / printer_.resolution();
}
double PrinterSurface::twipsPerDotY() const {
    return 1440.0 / printer_.resolution();
}

double PrinterSurface::scaleWidth() const {
    return printer_.pageLayout().paintRectPixels(printer_.resolution()).width() * twipsPerDotX();
}

double PrinterSurface::scaleHeight() const {
    return printer_.pageLayout().paintRectPixels(printer_.resolution()).height() * twipsPerDotY();
}

void PrinterSurface::setScaleLeft(double twips) {
    if (!std::isfinite(twips)) throw StepError("scale origin");
    scaleLeft_ = twips;
}

void PrinterSurface::setScaleTop(double twips) {
    if (!std::isfinite(twips)) throw StepError("scale origin");
    scaleTop_ = twips;
}

void PrinterSurface::setHeight(double) {
    throw StepError("printer height");
}
void PrinterSurface::setWidth(double) {
    throw StepError("printer width");
}
void PrinterSurface::setLeft(double) {
    throw StepError("printer position");
}
void PrinterSurface::setTop(double) {
    throw StepError("printer position");
}
void PrinterSurface::cls() {
    throw StepError("printer cannot be cleared");
}
void PrinterSurface::refresh() {
    throw StepError("printer cannot be shown");
}

void PrinterSurface::newPage() {
    flushSheet();
    if (!printer_.newPage()) throw StepError("new page");
    movePen(0, 0);
}

void PrinterSurface::endDoc() {
    flushSheet();
    const bool sent = endPainting();
    movePen(0, 0);
    scaleLeft_ = 0;
    scaleTop_ = 0;
    resetFont();
    // No document could be started, or it could not be sent: the caller may tell the user.
    if (!sent) throw StepError("document not sent");
}

} // namespace zorv
