#pragma once
// One element of the main window's link-control pools, as the link tags claim and place it.
// The renderer sees the elements only through this interface; the window (or a test host)
// answers for its own labels and images. A setter the element cannot honour throws StepError
// and leaves the earlier value, so that the tag's next step still runs.
#include "common/palette.h"
#include "common/resume.h"

#include <QString>

namespace zorv {

class InterfaceSurface;

// The two pools: 30 labels (text links) and 18 images (icon links, floating-menu buttons).
enum class LinkPool { Labelien, Imagelien };

class LinkControl {
public:
    virtual ~LinkControl() = default;

    // A link code, "FLOTTANT", or empty when the element is free.
    virtual QString tag() const = 0;
    virtual void setTag(const QString& tag) = 0;

    // Moves the element into a box of the window; it stays there until moved again.
    virtual void setContainer(InterfaceSurface& surface) = 0;
    // Position of the top-left corner and outer width, twips of the containing box.
    virtual void setLeft(double twips) = 0;
    virtual void setTop(double twips) = 0;
    virtual double width() const = 0;
    virtual void setVisible(bool visible) = 0;

    // Labels: font members copied one at a time, text colour, caption (auto-sized).
    virtual void setFontSize(double) { throw StepError("not a label"); }
    virtual void setFontName(const QString&) { throw StepError("not a label"); }
    virtual void setFontItalic(bool) { throw StepError("not a label"); }
    virtual void setFontBold(bool) { throw StepError("not a label"); }
    virtual void setForeColor(Colour) { throw StepError("not a label"); }
    virtual void setCaption(const QString&) { throw StepError("not a label"); }

    // Images: picture `number` (from 1) of image list `list` (1 or 2); a number the list
    // does not hold fails and the element keeps the picture it showed.
    virtual void setPicture(int, int) { throw StepError("not an image"); }
    virtual void setToolTipText(const QString&) { throw StepError("not an image"); }
};

} // namespace zorv
