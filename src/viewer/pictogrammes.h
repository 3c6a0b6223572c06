#pragma once
// The small pictures of the main window's own controls, drawn here since the course disc
// brings only the pages' pictures.
#include <QCursor>
#include <QPixmap>

namespace zorv {

// A 32 x 32 arrow pointing right (or left) for the chapter arrows.
QPixmap pictogrammeFleche(bool versDroite);
// A 32 x 32 open book with a tick, for "Retrouver le test".
QPixmap pictogrammeTest();

// Picture `numero` (from 1) of the image list of subject pictograms, 32 x 32: 1 an open book,
// 2 a conical flask, 3 a prism, 4 an atom, 5 a pendulum, 6 a thermometer, 7 a film camera,
// 8 a disc, and 18 more; a null pixmap outside 1 to 26 (pictogrammes_sujets.cpp).
QPixmap imageListe1(int numero);
// Picture `numero` (from 1) of the image list of button pictures, 81 x 14, each a word on a
// colour gradient: 1 "vidéo", 2 "exercice", 3 and 4 "le cours", 5 "objectifs",
// 6 "exercices", 7 "vidéos"; a null pixmap outside 1 to 7 (images_boutons.cpp).
QPixmap imageListe2(int numero);
// The link cursor: the custom mouse pointer (99) over links (images_boutons.cpp).
QCursor curseurLien();
// The picture above the caption of a button of the top bar, by the button's name; an empty
// picture for a name it does not know.
QPixmap pictogrammeBouton(const QString& bouton);

} // namespace zorv
