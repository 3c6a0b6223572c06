#pragma once
// The update window `maj2001`: what is installed (the edition and installation type from the
// flag file, the program's version and the date of its file) and the two ways to replace it,
// the installer from a disc and the updater from a downloaded file. Either one is started and
// the program ends at once, so that its files can be replaced.
#include "platform/forms/form.h"

namespace zorv {

class CommandButton;
class Label;

class Maj2001 : public Form {
    Q_OBJECT
public:
    // Over `owner` (kept out of the task bar as its dialog).
    Maj2001(Services services, QWidget* owner);

    // Fills the description; the opener runs it right after making the window.
    void Form_Load();
    // The installer, the updater; Command3 closes the window.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    CommandButton* Command1 = nullptr;
    Label* Label1 = nullptr;
    CommandButton* Command2 = nullptr;
    CommandButton* Command3 = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override; // Form_Paint

private:
    void startAndEnd(const QString& programme);
};

// The blue of the background's row y in a window `height` pixels high: 255 at the top, 0 at
// the bottom.
int updateBackgroundBlue(int y, double height);

} // namespace zorv
