#pragma once
// The floating-menu window `menuflot`: never shown, it only owns the pop-up menu `flottant`
// and its ten entries `choixflot`(0) to `choixflot`(9). It is made on first use, filled before
// each pop-up and unloaded after it, so that every pop-up starts from its design state.
#include "platform/forms/popup_menu.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <array>

namespace zorv {

class Multim;

class MenuFlot : public QObject {
public:
    explicit MenuFlot(Multim& owner);
    ~MenuFlot() override;

    // Entry j: its caption, its Tag (the link code it follows) and whether it shows; a hidden
    // entry takes no room in the pop-up.
    void setEntry(int j, const QString& caption, const QString& tag);
    void hideEntry(int j);

    // Pops the menu up at a screen position and returns once an entry was chosen (and
    // followed) or the menu was dismissed. Nothing shows when no entry is visible.
    void showAt(const QPoint& position);

    // A choice: follows a copy of the entry's Tag, then unloads the window.
    void choixflot_Click(int index);

    PopupMenu flottant; // its entries are choixflot(0) to choixflot(9)
    std::array<QString, 10> tags;

private:
    friend void unloadMenuflot();
    Multim& window_;
    bool open_ = false; // inside the pop-up call
};

// The one instance, made on first use.
MenuFlot& menuflot(Multim& owner);
// Whether it exists now.
bool menuflotLoaded();
// Unloads it. Asked from inside its own pop-up (a choice), it stays until the pop-up call
// returns, whose caller unloads it then. Unloading a window that is not loaded does nothing.
void unloadMenuflot();

} // namespace zorv
