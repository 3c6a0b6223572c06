#pragma once
// Picture files as the course names them: the formats the platform's picture loader reads (BMP,
// GIF, JPEG, ICO and CUR, the metafiles WMF and EMF), recognised by their content, whatever
// the file's extension says. A picture comes back at its own size on a 96-dpi screen, one
// pixel for 15 twips; a metafile at the physical size its header gives.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace zorv {

enum class PictureFormat { None, Bmp, Gif, Jpeg, Icon, Wmf, Emf };

// The format the bytes are written in; None for anything else (PNG and SVG included: the
// platform's loader reads neither).
PictureFormat pictureFormat(const QByteArray& start);

// Whether the bytes hold a whole picture of one of those formats, as its headers describe it:
// what is checked before anything decodes them.
bool pictureWhole(const QByteArray& bytes);

// Loads a picture file (LoadPicture); a null image when the file is missing, unreadable, of
// another format or damaged. Never throws. Decoded once and kept (see picture_cache.h).
QImage readPicture(const QString& path);
// The same from bytes already read.
QImage decodePicture(const QByteArray& contenu);

} // namespace zorv
