#pragma once
// Windows metafiles drawn into pictures: WMF through libwmf, EMF through libemf2svg and Qt's
// SVG renderer. Both at the physical size the file's header gives, on a 96-dpi screen.
#include <QByteArray>
#include <QImage>

namespace zorv {

// A null image when the metafile cannot be read or draws nothing.
QImage drawWmf(const QByteArray& contenu);
QImage drawEmf(const QByteArray& contenu);

} // namespace zorv
