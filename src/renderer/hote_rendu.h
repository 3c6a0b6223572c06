#pragma once
// What the page renderer asks of the window it draws for (the main window, or the tools and
// tests that stand in for it). Every member has a harmless default so that a host
// implements only what it has; the tag families that need more add members here.
#include <QString>

#include <cstdint>

namespace zorv {

class InterfaceSurface;

class HoteRendu {
public:
    virtual ~HoteRendu() = default;

    // Mouse pointer of the main window: 0 default, 11 hourglass, 99 custom.
    virtual void setPointeurSouris(int pointeur) {}

    // The screen's twips per pixel (15 on a 96-dpi screen).
    virtual double twipsParPixelX() const { return 15.0; }
    virtual double twipsParPixelY() const { return 15.0; }

    // The printer, whose line width the reset sets while printing (nullptr: none).
    virtual InterfaceSurface* imprimante() { return nullptr; }

    // Paints the main window's title and bottom bands in colour scheme n (tag DGFOND),
    // whatever surface the renderer is drawing on.
    virtual void dessinerBandes(std::int16_t schema) {}
};

// The host the renderer calls; a default host (doing nothing) until one is installed.
HoteRendu& hoteRendu();
void installerHoteRendu(HoteRendu* hote); // nullptr restores the default

} // namespace zorv
