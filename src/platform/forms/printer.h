#pragma once
// The printer and its set-up dialog, as the windows that print see them. The printer draws
// through its surface (the pen, the fonts, Print and Line, in twips of its scale); the rest of
// the printer object is here: the scale origin, the printable height, the sheets and the end
// of the document. A document begins with the first drawing after the previous one ended and
// starts at the printer's default scale (origin 0, 0) and font. A printer that cannot start a
// document refuses every drawing call (StepError), which a resume-next step skips.
#include <QString>

class QWidget;

namespace zorv {

class InterfaceSurface;

class Printer {
public:
    virtual ~Printer() = default;

    // What the pages are drawn on; its name is "Printer" and its width the printable width.
    virtual InterfaceSurface& surface() = 0;

    virtual double scaleHeight() const = 0; // printable height, twips
    // The twips value at the printable area's left and top edges (the scale origin).
    virtual double scaleLeft() const = 0;
    virtual void setScaleLeft(double twips) = 0;
    virtual double scaleTop() const = 0;
    virtual void setScaleTop(double twips) = 0;

    // Ends the sheet and starts the next one; the pen goes to (0, 0).
    virtual void newPage() = 0;
    // Sends the document; the next drawing starts a new one at the default scale and font.
    // A printer that could start no document, or could not send it, throws StepError.
    virtual void endDoc() = 0;
};

// The printer set-up dialog (the printer, the paper, the orientation), shown modally over a
// window. What the user confirms there is what the printer uses from then on.
class PrinterDialog {
public:
    enum class Answer {
        Ok,     // confirmed
        Cancel, // the Cancel button or the dialog's close box
        Failed, // it cannot be shown at all (no printer system)
    };
    virtual ~PrinterDialog() = default;
    virtual Answer showPrinter(QWidget* owner) = 0;
};

} // namespace zorv
