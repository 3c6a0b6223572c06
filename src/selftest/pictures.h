#pragma once
// The pictures of the test window and of the "Réponse exacte" pop-up, drawn here: the course
// disc brings only the questions' markup.
#include <QImage>

namespace zorv {

// Picture k (1 to 7) of the smiley list, 32 x 32, yellow faces with a black outline: 1
// screaming with its hair on end, 2 sad, 3 doubtful, 4 neutral, 5 a faint smile on one side,
// 6 smiling, 7 laughing. A null image for any other k.
QImage smileyPicture(int k);
// The marker's picture until the first answer: a yellow face with large white eyes.
QImage markerDesignPicture();
// The pop-up's faces, 32 x 32: smiling with its mouth open, and the same winking.
QImage popupFacePicture(bool winking);

// The correction marks, 16 x 16: a red square with a red tick beside a choice of the
// solution, an empty red square beside the others.
QImage correctionMarkPicture(bool inSolution);

// The test window's images, 32 x 32 unless said: the previous and next arrows, the validate
// image, the close image, the calculator, the video icon (a film projector) and the book
// in front of the course link (16 x 16).
QImage arrowPicture(bool next);
QImage validatePicture();
QImage closePicture();
QImage calculatorPicture();
QImage videoPicture();
QImage bookPicture();

} // namespace zorv
