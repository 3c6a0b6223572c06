#pragma once
// The system's printer over QPrinter, with its set-up dialog. It is made on first use, so
// that a run that never prints never asks the print system anything. Given a file name, it
// prints to that PDF file instead (tests look at printing that way).
#include "platform/forms/printer.h"

#include <memory>

class QPrinter;

namespace zorv {

class PrinterSurface;

class SystemPrinter : public Printer, public PrinterDialog {
public:
    explicit SystemPrinter(QString pdfFile = {});
    ~SystemPrinter() override;

    InterfaceSurface& surface() override;
    double scaleHeight() const override;
    double scaleLeft() const override;
    void setScaleLeft(double twips) override;
    double scaleTop() const override;
    void setScaleTop(double twips) override;
    void newPage() override;
    void endDoc() override;

    Answer showPrinter(QWidget* owner) override;

private:
    PrinterSurface& paper() const;

    QString pdfFile_;
    mutable std::unique_ptr<QPrinter> printer_;
    mutable std::unique_ptr<PrinterSurface> surface_;
};

} // namespace zorv
