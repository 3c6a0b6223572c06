#pragma once
// Pictures read from files are kept decoded, so that a page draws each picture from memory
// after its first display: an entry holds while the file keeps its identity, size and time
// of change, and the whole cache is bounded in memory, the least recently used pictures out
// first. A file that holds no picture is remembered as such (at the cost of its name only),
// never as a picture.
#include <QImage>
#include <QString>

#include <functional>

namespace zorv {

struct PictureCacheCounts {
    long long decodes = 0; // files read and decoded
    long long hits = 0;    // pictures given from memory
    qsizetype bytes = 0;   // what the kept pictures take now
    int entries = 0;
};

// The picture of the file at `path`: from memory when the file has not changed since it was
// decoded, else decoded anew from its bytes by `decode` (a null image when it holds none).
// `maxBytes` bounds what is read of a file: a longer one holds no picture.
QImage cachedPicture(const QString& path, qint64 maxBytes,
                     const std::function<QImage(const QByteArray&)>& decode);

PictureCacheCounts pictureCacheCounts();
// The bound, in bytes of decoded pixels (64 MB unless set); a picture larger than the whole
// bound is given but not kept.
void setPictureCacheLimit(qsizetype bytes);
void clearPictureCache();

} // namespace zorv
