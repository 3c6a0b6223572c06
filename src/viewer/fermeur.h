#pragma once
// The closing window `Fermeur`: shown once the user has confirmed leaving the course, it asks
// the simulation programs that the flag file marks running to quit (a quit request to every
// top-level window whose title holds one of the title fragments), starts the clean-up program
// and ends the program.
#include "platform/forms/form.h"

namespace zorv {

class Image;
class Label;

class Fermeur : public Form {
    Q_OBJECT
public:
    // `main` is hidden before the program ends.
    Fermeur(Services services, QWidget& main);

    // The closing sequence; it ends the program (through the services) in every case.
    void Form_Activate() override;

    Image* Image1 = nullptr;
    Label* Label1 = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override; // Form_Paint

private:
    void askProgramsToQuit();

    QWidget& main_;
};

// The colour of the left band's column x (0 to 100 pixels), from (20, 100, 180) to
// (250, 255, 240).
QColor closingBandColour(int x);

} // namespace zorv
