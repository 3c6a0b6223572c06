#pragma once
// The calculator's own small pictures: the four image keys, the pointer shown over the keys
// and the window's icon.
#include "keys.h"

#include <QCursor>
#include <QIcon>
#include <QImage>

namespace zorv {

// The picture an image key shows (x², x to the power y, 10 to the power x, e to the power x):
// black writing on a transparent ground, sized to sit inside a key `width` x `height`. A null
// image for KeyPicture::None.
QImage keyPicture(KeyPicture picture, int width, int height);

// The pointer over the keys: an arrow with a small key under its tip's shadow.
QImage keyPointerImage();
QCursor keyPointer();

// A small calculator.
QIcon calculatorIcon();

} // namespace zorv
