#pragma once
// The pictures of the video panel's transport buttons, drawn here.
#include <QPixmap>

namespace zorv {

// The picture of `Image4`(index), 24 x 24: 0 play, 1 next frame, 2 pause, 3 stop, 4 previous
// frame, 5 to the end, 6 back to the start; a null pixmap for another index.
QPixmap transportPicture(int index);

} // namespace zorv
