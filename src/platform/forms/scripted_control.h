#pragma once
// What a script can read of a control and do to it, in the platform's terms: every
// control class of this layer (and every window, through Form) answers for itself, so that a
// new control or window joins zorv-script without code there. Properties are read by the
// platform's names; actions send the control the events a user's gesture would, to the control
// itself, whatever lies over it.
#include "common/palette.h"

#include <QString>

#include <vector>

class QObject;
class QWidget;

namespace zorv {

// A property's value, in the platform property's own type.
struct PropertyValue {
    enum class Kind { Number, Text, Boolean, Colour };
    Kind kind = Kind::Number;
    double number = 0; // Number; Boolean 1 or 0
    QString text;      // Text
    Colour colour = 0; // Colour

    static PropertyValue of(double n) { return {Kind::Number, n, {}, 0}; }
    static PropertyValue of(const QString& t) { return {Kind::Text, 0, t, 0}; }
    static PropertyValue ofBool(bool b) { return {Kind::Boolean, b ? 1.0 : 0.0, {}, 0}; }
    static PropertyValue ofColour(Colour c) { return {Kind::Colour, 0, {}, c}; }
};

// What a script asked that the control cannot answer or do: a property it lacks, an element
// out of range, an action it has not.
struct ScriptError {
    QString text;
};

// The platform's Visible: the control's own flag. True for a control not hidden by the program,
// even while its window is not on screen; for a window, whether it is shown.
bool visibleFlag(const QWidget& w);
// The platform's Enabled: the control's own flag (a disabled container does not clear it).
bool enabledFlag(const QWidget& w);
// Point(X, Y): the colour of the widget's pixel X, Y as shown, its controls over it.
PropertyValue shownPixel(QWidget& w, const std::vector<double>& args);

class ScriptedControl {
public:
    virtual ~ScriptedControl() = default;

    // The widget the control is; nullptr for a control without one.
    virtual QWidget* controlWidget() = 0;

    // The platform property `name` with its arguments (List(i): {i}; Point(X, Y): {X, Y}).
    // Throws ScriptError for a property the control lacks or an element out of range. The
    // base answers Visible, Enabled, Left, Top, Width, Height (in the units of the
    // container), ToolTipText, MousePointer, ForeColor, FontBold, FontItalic, FontUnderline,
    // FontSize and FontName.
    virtual PropertyValue legacyProperty(const QString& name, const std::vector<double>& args);

    // Twips per unit of the scale this control places its own controls in (a container):
    // 15 for a pixel scale, 1 for twips.
    virtual double childScale() const { return 15; }
    // Twips per unit of the coordinates its MouseUp receives (pixels by default).
    virtual double mouseScale() const { return 15; }
    // The access letter of its caption (the letter after "&"), or a null QChar.
    virtual QChar accessKey() const { return {}; }

    // A mouse click: press and release at the centre.
    virtual void scriptClick();
    // A double click at the centre: press, release, double click, release.
    virtual void scriptDblClick();
    // A release of the left button at (x, y) in the units its MouseUp receives.
    virtual void scriptRelease(double x, double y);
    // The pointer moves over the control, at its centre.
    virtual void scriptMove();
    // Each character typed as a key press and release.
    virtual void scriptType(const QString& text);
    // One key: "Enter", "Backspace", "Escape" or "Tab". Throws ScriptError for another.
    virtual void scriptKey(const QString& key);
    // Selects entry n (from 0) of a list. Throws ScriptError: the control is no list.
    virtual void scriptChoose(int n);
};

// Names a control as the window's layout does: `name`, and for an element of a control array
// its index (property "index"), so that scripts find it as name(index).
void setControlName(QObject& control, const QString& name, int index = -1);
// The index of a control-array element, -1 for a control that is not one.
int controlIndex(const QObject& control);

// The access letter marked in a caption ("C&himie": 'h'; "&&" marks none), or a null QChar.
QChar accessLetter(const QString& caption);

} // namespace zorv
