#pragma once
// The recording printer: a recording surface named `Printer`, 11000 twips wide and 15000 high,
// its dots 15 twips, with the recording surface's fixed metrics and lines, plus
//
//     newpage
//     enddoc
//     origin x=.. y=..
//
// `origin` is written each time the scale origin is set; coordinates are those the program
// draws at, in the printer's scale. Each document starts at the default scale (origin 0, 0)
// and font. While the printer is off, no document can start: every drawing call outside a
// document is refused (StepError), as a printer that is not there refuses it.
#include "platform/forms/printer.h"
#include "platform/recording/recording_surface.h"

namespace zorv {

class RecordedPrinter : public Printer {
public:
    explicit RecordedPrinter(TraceLog& log);
    ~RecordedPrinter() override;

    InterfaceSurface& surface() override;
    double scaleHeight() const override { return 15000; }
    double scaleLeft() const override { return left_; }
    void setScaleLeft(double twips) override;
    double scaleTop() const override { return top_; }
    void setScaleTop(double twips) override;
    void newPage() override;
    void endDoc() override;

    void setAvailable(bool on) { available_ = on; }
    bool available() const { return available_; }
    bool inDocument() const { return inDocument_; }
    int documents = 0; // documents ended

private:
    class Paper;
    void begin();
    void writeOrigin();

    TraceLog& log_;
    std::unique_ptr<Paper> paper_;
    double left_ = 0;
    double top_ = 0;
    bool available_ = true;
    bool inDocument_ = false;
};

} // namespace zorv
