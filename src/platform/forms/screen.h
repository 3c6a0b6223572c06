#pragma once
// The screen as the program measures it: its size in twips and the twips per pixel. Start-up
// and the window geometry ask it through this interface so that tests can set any width.
namespace zorv {

class Screen {
public:
    virtual ~Screen() = default;
    virtual double twipsPerPixelX() const = 0;
    virtual double twipsPerPixelY() const = 0;
    virtual double width() const = 0; // twips
    virtual double height() const = 0;
};

// The primary screen of the display; drawing is fixed at 15 twips per pixel, so are we.
class DisplayScreen : public Screen {
public:
    double twipsPerPixelX() const override { return 15; }
    double twipsPerPixelY() const override { return 15; }
    double width() const override;
    double height() const override;
};

} // namespace zorv
