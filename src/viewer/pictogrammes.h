#pragma once
// The small pictures of the main window's own controls, drawn here since the course disc
// brings only the pages' pictures.
#include <QPixmap>

namespace zorv {

// A 32 x 32 arrow pointing right (or left) for the chapter arrows.
QPixmap pictogrammeFleche(bool versDroite);
// A 32 x 32 open book with a tick, for "Retrouver le test".
QPixmap pictogrammeTest();
// The picture above the caption of a button of the top bar, by the button's name; an empty
// picture for a name it does not know.
QPixmap pictogrammeBouton(const QString& bouton);

} // namespace zorv
