#pragma once
// What the page renderer asks of the window it draws for: the main window, or the tools and
// tests that stand in for it. Hosts that have only part of a window derive from NullHost,
// which answers every member harmlessly; the tag families that need more add members here.
#include "renderer/answer_controls.h"
#include "renderer/link_control.h"

#include <QImage>
#include <QString>

#include <cstdint>

namespace zorv {

class InterfaceSurface;

class RenderHost {
public:
    virtual ~RenderHost() = default;

    // Mouse pointer of the main window: 0 default, 11 hourglass, 99 custom.
    virtual void setPointer(int pointer) = 0;

    // The screen's twips per pixel (15 on a 96-dpi screen).
    virtual double twipsPerPixelX() const = 0;
    virtual double twipsPerPixelY() const = 0;

    // The printer, whose line width the reset sets while printing (nullptr: none).
    virtual InterfaceSurface* printerSurface() = 0;

    // Paints the main window's title and bottom bands in colour scheme n (tag DGFOND),
    // whatever surface the renderer is drawing on.
    virtual void drawBands(std::int16_t scheme) = 0;

    // The link-control pools: how many elements a pool has, and element i (nullptr when
    // there is none). Elements exist for the whole run; nothing is created or destroyed.
    virtual int linkCount(LinkPool pool) const = 0;
    virtual LinkControl* link(LinkPool pool, int index) = 0;
    // Whether link controls can be placed in the surface: only the window's own boxes can
    // hold them, not paper nor another window's box.
    virtual bool takesLinks(const InterfaceSurface& surface) const = 0;

    // The floating-menu table: [button 0 to 20][item 0 to 9][1 caption, 2 link code]; an
    // index outside it throws StepError.
    virtual QString floatingMenu(int button, int item, int field) const = 0;
    virtual void setFloatingMenu(int button, int item, int field, const QString& text) = 0;

    // The main window's caption (tag TITBAR).
    virtual void setWindowCaption(const QString& caption) = 0;
    // The page names a video (FichierVideo is set): the window is refreshed, the illustration
    // box gets its border, the video panel shows with an empty progress bar.
    virtual void showVideoPanel() = 0;

    // Picture `number` (from 1) of image list `list`: 1 the 26 subject pictograms of
    // 32 x 32, 2 the 7 button pictures of 81 x 14; a null image when the list has none.
    virtual QImage listImage(int list, int number) const = 0;

    // The main window's three picture boxes the markup draws on or sizes (tags OBJ and
    // LARGEUR); nullptr where the host has none.
    enum class Box { Title, Text, Picture }; // titre, PictureTEXTE, PICTUREILLUS
    virtual InterfaceSurface* box(Box which) = 0;
    // The drawing has moved onto one of those boxes (tag OBJ); a host that traces notes it.
    virtual void surfaceChosen(InterfaceSurface& box) = 0;

    // Locates a picture file named by the markup (ChercherFichierDonnees): rewrites `name`
    // into the full path found, or "" when the user gave up; a blank name stays as it is.
    // May hold the user in a modal box that asks for the course disc.
    virtual void findDataFile(QString& name) = 0;

    // The measuring image Imagaff: takes the picture of a file; false, keeping the picture it
    // had, when the file holds no picture. Its size, twips.
    virtual bool loadImagaff(const QString& path) = 0;
    virtual double imagaffWidth() const = 0;
    virtual double imagaffHeight() const = 0;

    // The test window's answer controls, when the surface is its question box, which holds
    // them; nullptr for any other surface, where the quiz tags do nothing.
    virtual AnswerControls* answerControls(const InterfaceSurface& surface) = 0;
};

// A host with no window: no pointer, no pools, no boxes, a 15-twips screen, every file missing.
class NullHost : public RenderHost {
public:
    void setPointer(int) override {}
    double twipsPerPixelX() const override { return 15.0; }
    double twipsPerPixelY() const override { return 15.0; }
    InterfaceSurface* printerSurface() override { return nullptr; }
    void drawBands(std::int16_t) override {}
    int linkCount(LinkPool) const override { return 0; }
    LinkControl* link(LinkPool, int) override { return nullptr; }
    bool takesLinks(const InterfaceSurface&) const override { return false; }
    QString floatingMenu(int, int, int) const override { return {}; }
    void setFloatingMenu(int, int, int, const QString&) override {}
    void setWindowCaption(const QString&) override {}
    void showVideoPanel() override {}
    QImage listImage(int, int) const override { return {}; }
    InterfaceSurface* box(Box) override { return nullptr; }
    void surfaceChosen(InterfaceSurface&) override {}
    void findDataFile(QString& name) override { name.clear(); }
    bool loadImagaff(const QString&) override { return false; }
    double imagaffWidth() const override { return 0; }
    double imagaffHeight() const override { return 0; }
    AnswerControls* answerControls(const InterfaceSurface&) override { return nullptr; }
};

// The host the renderer calls; a null host until one is installed.
RenderHost& renderHost();
void installRenderHost(RenderHost* host); // nullptr restores the default

} // namespace zorv
