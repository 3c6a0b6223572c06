#include "system_printer.h"

#include "printer_surface.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace zorv {

SystemPrinter::SystemPrinter(QString pdfFile) : pdfFile_(std::move(pdfFile)) {}

SystemPrinter::~SystemPrinter() {
    surface_.reset(); // it ends its document before the printer goes
}

PrinterSurface& SystemPrinter::paper() const {
    if (!surface_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!pdfFile_.isEmpty()) {
            printer_->setOutputFormat(QPrinter::PdfFormat);
            printer_->setOutputFileName(pdfFile_);
        }
        surface_ = std::make_unique<PrinterSurface>(*printer_);
    }
    return *surface_;
}

InterfaceSurface& SystemPrinter::surface() {
    return paper();
}
double SystemPrinter::scaleHeight() const {
    return paper().scaleHeight();
}
double SystemPrinter::scaleLeft() const {
    return paper().scaleLeft();
}
void SystemPrinter::setScaleLeft(double twips) {
    paper().setScaleLeft(twips);
}
double SystemPrinter::scaleTop() const {
    return paper().scaleTop();
}
void SystemPrinter::setScaleTop(double twips) {
    paper().setScaleTop(twips);
}
void SystemPrinter::newPage() {
    paper().newPage();
}
void SystemPrinter::endDoc() {
    paper().endDoc();
}

PrinterDialog::Answer SystemPrinter::showPrinter(QWidget* owner) {
    QPrinter& printer = paper().printer();
    // The dialog chooses the printer (a PDF file when none is set up), the paper and the
    // orientation; what to print is the program's, so the page range and the copies go.
    if (pdfFile_.isEmpty() && QPrinterInfo::availablePrinters().isEmpty())
        printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setDocName(QStringLiteral("Vastelune"));
    QPrintDialog dialog(&printer, owner);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (auto* range = dialog.findChild<QWidget*>(QStringLiteral("gbPrintRange"))) range->hide();
    if (auto* copies = dialog.findChild<QWidget*>(QStringLiteral("copies")))
        if (QWidget* group = copies->parentWidget()) group->hide();
    return dialog.exec() == QDialog::Accepted ? Answer::Ok : Answer::Cancel;
}

} // namespace zorv
