#include "printer_surface.h"

#include "common/resume.h"

#include <cmath>

namespace zorv {

PrinterSurface::PrinterSurface(QPrinter& printer) : printer_(printer) {}

PrinterSurface::~PrinterSurface() {
    endPainting();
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
    // A sheet with nothing on it still counts: the document begins here if need be.
    painter();
    if (!printer_.newPage()) throw StepError("new page");
    movePen(0, 0);
}

void PrinterSurface::endDoc() {
    painter();
    endPainting();
    movePen(0, 0);
}

} // namespace zorv
