#pragma once
// The test window's painting: its background gradients, the title band's letters in their
// colour ramp and the question bar's raised bands. The bands and the title draw in pixels on
// their picture boxes (twips of the surface x 15); the background on the window itself.
class QPainter;

namespace zorv {

class InterfaceSurface;
struct TestState;

// The window's background: pale yellow rows under the title band and above the bottom edge,
// in a window of `width` x `height` pixels.
void paintTestBackground(QPainter& p, int width, int height);

// The title band: "Connaissez-vous votre cours ?" letter by letter, yellow to white.
void paintTitleBand(InterfaceSurface& tito);

// The question bar: one band per question coloured by its state and labelled. Returns true
// when some question drawn is answered (the score label is then shown). Reads the state only:
// a test without questions is drawn as two unanswered bands. `scaleHeight`: the bar's inner
// height, pixels.
bool paintQuestionBar(InterfaceSurface& bar, double scaleHeight, const TestState& state);

} // namespace zorv
