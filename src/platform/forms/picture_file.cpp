#include "picture_file.h"

#include "metafile.h"
#include "picture_cache.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cstdint>

namespace zorv {

namespace {

// Course pictures are small; a file past this is not one of them.
constexpr qint64 kMaxBytes = 64 * 1024 * 1024;

std::uint32_t word32(const QByteArray& b, qsizetype at) {
    if (at < 0 || at + 4 > b.size()) return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + at;
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

std::uint16_t word16(const QByteArray& b, qsizetype at) {
    if (at < 0 || at + 2 > b.size()) return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + at;
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// A GIF is whole when its blocks lead to the trailer: extensions and images are made of
// sub-blocks that end with an empty one.
bool gifComplete(const QByteArray& c) {
    auto byteAt = [&](qsizetype at) { return static_cast<unsigned char>(c.at(at)); };
    auto subBlocks = [&](qsizetype& at) {
        while (at < c.size()) {
            const int n = byteAt(at);
            at += 1 + n;
            if (n == 0) return at <= c.size();
        }
        return false;
    };
    if (c.size() < 13) return false;
    qsizetype at = 13;
    if (byteAt(10) & 0x80) at += 3 * (1 << ((byteAt(10) & 7) + 1));
    while (at < c.size()) {
        switch (byteAt(at)) {
        case 0x3B:
            return true;
        case 0x21:
            at += 2;
            if (!subBlocks(at)) return false;
            break;
        case 0x2C:
            if (at + 10 > c.size()) return false;
            {
                const int local = byteAt(at + 9);
                at += 10;
                if (local & 0x80) at += 3 * (1 << ((local & 7) + 1));
            }
            at += 1; // LZW minimum code size
            if (!subBlocks(at)) return false;
            break;
        default:
            return false;
        }
    }
    return false;
}

// The converter trusts an EMF's header and record sizes and reads where they point: every
// part it reads must lie within the bytes the file holds. The header's description and pixel
// format within the file, then records of at least 8 bytes, whole words, up to the EOF
// record, none past the file's end.
bool emfFits(const QByteArray& c) {
    const std::int64_t size = std::min<std::int64_t>(word32(c, 48), c.size());
    const std::int64_t header = word32(c, 4);
    if (header < 88 || header % 4 != 0 || header > size || word32(c, 48) > c.size()) return false;
    auto within = [&](std::int64_t at, std::int64_t length) {
        return at >= 0 && length >= 0 && at + length <= size;
    };
    const std::int64_t characters = word32(c, 60);
    if (characters != 0 && (word32(c, 64) < 88 || !within(word32(c, 64), 2 * characters)))
        return false;
    if (header >= 100) {
        const std::int64_t bytes = word32(c, 88);
        if (bytes != 0 && (word32(c, 92) < 100 || !within(word32(c, 92), bytes))) return false;
    }
    for (std::int64_t at = header; at + 8 <= size;) {
        const std::uint32_t type = word32(c, at);
        const std::int64_t length = word32(c, at + 4);
        if (length < 8 || length % 4 != 0 || !within(at, length)) return false;
        if (type == 14) return true; // EMR_EOF
        at += length;
    }
    return false;
}

// Qt's readers draw what they could decode of a cut file and fill the rest; the platform's loader
// refuses such a file, so the end of each format is checked before decoding.
bool complete(PictureFormat f, const QByteArray& c) {
    switch (f) {
    case PictureFormat::Jpeg: {
        // The end-of-image marker, allowing a little padding after it.
        const qsizetype end = c.lastIndexOf(QByteArray("\xFF\xD9", 2));
        return end >= 0 && c.size() - (end + 2) <= 16;
    }
    case PictureFormat::Gif:
        return gifComplete(c);
    case PictureFormat::Bmp: {
        // The pixel array named by the headers must be in the file.
        const std::uint32_t pixelsStart = word32(c, 10);
        const std::uint32_t headerSize = word32(c, 14);
        if (headerSize < 12 || pixelsStart < 14 + headerSize) return false;
        const bool oldHeader = headerSize == 12;
        const std::int64_t width =
            oldHeader ? word16(c, 18) : static_cast<std::int32_t>(word32(c, 18));
        std::int64_t height = oldHeader ? word16(c, 20) : static_cast<std::int32_t>(word32(c, 22));
        const int bits = oldHeader ? word16(c, 24) : word16(c, 28);
        const std::uint32_t compression = oldHeader ? 0 : word32(c, 30);
        if (height < 0) height = -height;
        if (width <= 0 || height <= 0 || bits <= 0) return false;
        if (compression == 1 || compression == 2) {
            // Run-length pixels: their size is in the header, or unknown.
            const std::uint32_t imageSize = word32(c, 34);
            return std::int64_t(pixelsStart) + imageSize <= c.size();
        }
        // In doubles: a header can name more pixels than 64 bits count.
        const std::int64_t line = ((width * bits + 31) / 32) * 4;
        return double(pixelsStart) + double(line) * double(height) <= double(c.size());
    }
    case PictureFormat::Icon: {
        // Every image the directory names must be in the file.
        const int n = word16(c, 4);
        if (n == 0 || 6 + 16 * n > c.size()) return false;
        for (int i = 0; i < n; ++i) {
            const std::int64_t imageSize = word32(c, 6 + 16 * i + 8);
            const std::int64_t start = word32(c, 6 + 16 * i + 12);
            if (imageSize == 0 || start + imageSize > c.size()) return false;
        }
        return true;
    }
    case PictureFormat::Wmf: {
        // The size its header gives, in 16-bit words, after the placeable header if any.
        const qsizetype start = word32(c, 0) == 0x9AC6CDD7u ? 22 : 0;
        const std::int64_t words = word32(c, start + 6);
        return words >= 9 && start + 2 * words <= c.size();
    }
    case PictureFormat::Emf:
        return emfFits(c);
    case PictureFormat::None:
        break;
    }
    return true;
}

const char* qtName(PictureFormat f) {
    switch (f) {
    case PictureFormat::Bmp:
        return "bmp";
    case PictureFormat::Gif:
        return "gif";
    case PictureFormat::Jpeg:
        return "jpeg";
    case PictureFormat::Icon:
        return "ico";
    default:
        return "";
    }
}

} // namespace

PictureFormat pictureFormat(const QByteArray& d) {
    auto beginsWith = [&](const char* magic, qsizetype n) {
        return d.size() >= n && std::equal(magic, magic + n, d.constData());
    };
    if (beginsWith("BM", 2)) return PictureFormat::Bmp;
    if (beginsWith("GIF87a", 6) || beginsWith("GIF89a", 6)) return PictureFormat::Gif;
    if (beginsWith("\xFF\xD8\xFF", 3)) return PictureFormat::Jpeg;
    // Icons (type 1) and cursors (type 2).
    if (beginsWith("\0\0\1\0", 4) || beginsWith("\0\0\2\0", 4)) return PictureFormat::Icon;
    if (beginsWith("\xD7\xCD\xC6\x9A", 4)) return PictureFormat::Wmf; // placeable header
    if ((beginsWith("\1\0\x09\0", 4) || beginsWith("\2\0\x09\0", 4)) && word16(d, 4) >= 0x0100)
        return PictureFormat::Wmf; // bare header: type, header size 9 words, version
    if (word32(d, 0) == 1 && word32(d, 40) == 0x464D4520) return PictureFormat::Emf; // " EMF"
    return PictureFormat::None;
}

bool pictureWhole(const QByteArray& bytes) {
    const PictureFormat f = pictureFormat(bytes);
    return f != PictureFormat::None && complete(f, bytes);
}

QImage decodePicture(const QByteArray& content) {
    if (!pictureWhole(content)) return {};
    const PictureFormat f = pictureFormat(content);
    if (f == PictureFormat::Wmf) return drawWmf(content);
    if (f == PictureFormat::Emf) return drawEmf(content);

    QByteArray contentCopy = content;
    QBuffer buffer(&contentCopy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader imageReader(&buffer, qtName(f));
    imageReader.setDecideFormatFromContent(false);
    imageReader.setAutoTransform(false);
    QImage image = imageReader.read();
    if (image.isNull()) return {};
    // Pictures are measured at 96 dpi whatever resolution the file records.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}

QImage readPicture(const QString& path) {
    // Kept in the form the screen draws without converting it at each drawing.
    return cachedPicture(path, kMaxBytes, [](const QByteArray& bytes) {
        const QImage image = decodePicture(bytes);
        if (image.isNull()) return image;
        return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32);
    });
}

} // namespace zorv
