#pragma once
// The small pictures of the main window's own controls, drawn here since the course disc
// brings only the pages' pictures.
#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace zorv {

// A 32 x 32 arrow pointing right (or left) for the chapter arrows.
QPixmap arrowPictogram(bool pointsRight);
// A 32 x 32 open book with a tick, for "Retrouver le test".
QPixmap testPictogram();

// Picture `number` (from 1) of the image list of subject pictograms, 32 x 32: 1 an open book,
// 2 a conical flask, 3 a prism, 4 an atom, 5 a pendulum, 6 a thermometer, 7 a film camera,
// 8 a disc, and 18 more; a null pixmap outside 1 to 26 (subject_pictograms.cpp).
QPixmap imageList1(int number);
// Picture `number` (from 1) of the image list of button pictures, 81 x 14, each a word on a
// colour gradient: 1 "vidéo", 2 "exercice", 3 and 4 "le cours", 5 "objectifs",
// 6 "exercices", 7 "vidéos"; a null pixmap outside 1 to 7 (button_pictures.cpp).
QPixmap imageList2(int number);
// The link cursor: the custom mouse pointer (99) over links (button_pictures.cpp).
QCursor linkCursor();
// The picture above the caption of a button of the top bar, by the button's name, drawn at
// the size and device pixel ratio it is shown at; a null icon for a name it does not know
// (bar_pictures.cpp).
QIcon barPicture(const QString& button);

} // namespace zorv
