#pragma once
// The pen, colour, font and line settings every surface keeps the same way (the picture box,
// the printer and the recording surface): the platform's setters with their checks in one place.
// A surface that must react to a font change (a real one resolves the font again) overrides
// fontChanged().
#include "platform/forms/surface.h"

namespace zorv {

class PenSurface : public InterfaceSurface {
public:
    double currentX() const override { return x_; }
    double currentY() const override { return y_; }
    // A coordinate that is not a number is refused (StepError).
    void setCurrentX(double x) override;
    void setCurrentY(double y) override;

    Colour foreColor() const override { return foreColor_; }
    void setForeColor(Colour c) override;

    const SurfaceFont& font() const override { return font_; }
    // A size of 0 or below (or beyond 2048 points), or an empty face name, is refused
    // (StepError): the font stays.
    void setFontSize(double points) override;
    void setFontName(const QString& name) override;
    void setFontBold(bool on) override;
    void setFontItalic(bool on) override;
    void setFontUnderline(bool on) override;

    // A width outside 1 to 32767 pixels, or a mode outside 1 to 16, is refused (StepError).
    void setDrawWidth(int pixels) override;
    int drawWidth() const override { return drawWidth_; }
    void setDrawMode(int mode) override;
    int drawMode() const override { return drawMode_; }

protected:
    virtual void fontChanged() {}
    // Back to the default font (a new print document starts with it).
    void resetFont();
    // Moves the pen without the checks (the surface's own drawing and clearing).
    void movePen(double x, double y) {
        x_ = x;
        y_ = y;
    }

private:
    double x_ = 0;
    double y_ = 0;
    Colour foreColor_ = 0;
    SurfaceFont font_;
    int drawWidth_ = 1;
    int drawMode_ = 13;
};

} // namespace zorv
