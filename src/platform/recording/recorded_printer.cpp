#include "recorded_printer.h"

#include "common/resume.h"

#include <cmath>

namespace zorv {

class RecordedPrinter::Paper : public RecordingSurface {
public:
    Paper(RecordedPrinter& printer, TraceLog& log)
        : RecordingSurface(QStringLiteral("Printer"), log, 11000, 1000), printer_(printer) {}

    void print(const QString& text, bool lineEnd) override {
        printer_.begin();
        RecordingSurface::print(text, lineEnd);
    }
    void line(double x1, double y1, double x2, double y2, Colour colour, LineStyle kind) override {
        printer_.begin();
        RecordingSurface::line(x1, y1, x2, y2, colour, kind);
    }
    void paintPicture(const QImage& picture, const QString& source, double x, double y, double w,
                      double h) override {
        printer_.begin();
        RecordingSurface::paintPicture(picture, source, x, y, w, h);
    }
    // Paper has a fixed size and place, and cannot be cleared or shown.
    void setHeight(double) override { throw StepError("printer height"); }
    void setWidth(double) override { throw StepError("printer width"); }
    void setLeft(double) override { throw StepError("printer position"); }
    void setTop(double) override { throw StepError("printer position"); }
    void cls() override { throw StepError("printer cannot be cleared"); }
    void refresh() override { throw StepError("printer cannot be shown"); }

    void startAgain() {
        movePen(0, 0);
        resetFont();
    }
    void top() { movePen(0, 0); }

private:
    RecordedPrinter& printer_;
};

RecordedPrinter::RecordedPrinter(TraceLog& log)
    : log_(log), paper_(std::make_unique<Paper>(*this, log)) {}

RecordedPrinter::~RecordedPrinter() = default;

InterfaceSurface& RecordedPrinter::surface() {
    return *paper_;
}

void RecordedPrinter::begin() {
    if (inDocument_) return;
    if (!available_) throw StepError("no printer");
    inDocument_ = true;
}

void RecordedPrinter::writeOrigin() {
    log_.add(QStringLiteral("origin x=%1 y=%2").arg(traceTwips(left_), traceTwips(top_)));
}

void RecordedPrinter::setScaleLeft(double twips) {
    if (!std::isfinite(twips)) throw StepError("scale origin");
    left_ = twips;
    writeOrigin();
}

void RecordedPrinter::setScaleTop(double twips) {
    if (!std::isfinite(twips)) throw StepError("scale origin");
    top_ = twips;
    writeOrigin();
}

void RecordedPrinter::newPage() {
    begin();
    log_.add(QStringLiteral("newpage"));
    paper_->top();
}

void RecordedPrinter::endDoc() {
    begin();
    log_.add(QStringLiteral("enddoc"));
    ++documents;
    inDocument_ = false;
    left_ = 0;
    top_ = 0;
    paper_->startAgain();
}

} // namespace zorv
