#include "metafile.h"

#include "platform/system/child_process.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" {
#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/gd.h>
}

// The converter calls FcFini() once it has looked up the face of a text record. That tears
// down the font library's global state, which Qt's own fonts hold on to: the next font use, or
// the converter's next FcFini(), then aborts. This definition takes the library's call; nothing
// in the program means to end the font library.
extern "C" void FcFini() {}

namespace zorv {

namespace {

// A side past this is no course picture; drawing it would only exhaust memory.
constexpr int kMaxEdge = 8192;
constexpr double kPixelsPerInch = 96.0;

bool sizeAllowed(double w, double h) {
    return std::isfinite(w) && std::isfinite(h) && w >= 1 && h >= 1 && w <= kMaxEdge &&
           h <= kMaxEdge;
}

std::int32_t int32At(const QByteArray& b, qsizetype at) {
    if (at + 4 > b.size()) return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + at;
    return static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) |
                                     (std::uint32_t(p[3]) << 24));
}

// The converter runs in a child process, bounded in time and memory: it reads past its
// buffers on some damaged files, and what else it does to the process's global state stays
// in the child.
constexpr ChildLimits kConverterLimits{10000, 10000, 512u << 20};
constexpr std::uint32_t kMaxSvgBytes = 64u << 20;
constexpr char kSvg = 'S';

QByteArray emfToSvg(const QByteArray& content, double w, double h) {
    ChildProcess child(
        [&](ChildSender& out) {
            generatorOptions options{};
            char plain[] = ""; // prefixed tags come out with unprefixed end tags
            options.nameSpace = plain;
            options.verbose = false;
            options.emfplus = true;
            options.svgDelimiter = true;
            options.imgWidth = w;
            options.imgHeight = h;
            QByteArray contentCopy = content;
            char* svg = nullptr;
            size_t length = 0;
            const int written = emf2svg(contentCopy.data(), static_cast<size_t>(contentCopy.size()),
                                        &svg, &length, &options);
            if (written && svg && length > 0 && length <= kMaxSvgBytes) {
                out.bytes(std::string_view(svg, length));
                out.send(kSvg);
            }
        },
        kConverterLimits);
    char kind = 0;
    std::string svg;
    const bool whole = child.next(kind, svg, kMaxSvgBytes) && kind == kSvg;
    child.finish(!whole);
    if (!whole) return {};
    return QByteArray(svg.data(), static_cast<qsizetype>(svg.size()));
}

} // namespace

QImage drawWmf(const QByteArray& content) {
    wmfAPI_Options options{};
    options.function = wmf_gd_function;
    const unsigned long wmfFlags =
        WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    wmfAPI* api = nullptr;
    if (wmf_api_create(&api, wmfFlags, &options) != wmf_E_None) {
        if (api) wmf_api_destroy(api);
        return {};
    }
    QImage image;
    QByteArray png;
    QByteArray contentCopy = content; // the player reads through a pointer it does not own
    wmfD_Rect frame{};
    unsigned int w = 0, h = 0;
    if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(contentCopy.data()),
                     contentCopy.size()) == wmf_E_None) {
        if (wmf_scan(api, 0, &frame) == wmf_E_None &&
            wmf_display_size(api, &w, &h, kPixelsPerInch, kPixelsPerInch) == wmf_E_None &&
            sizeAllowed(w, h)) {
            // Drawn into a PNG handed over piece by piece: the library then frees its own
            // picture, which it does not when asked for the picture itself.
            wmf_gd_t* gd = WMF_GD_GetData(api);
            gd->type = wmf_gd_png;
            gd->width = w;
            gd->height = h;
            gd->bbox = frame;
            gd->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
            gd->sink.context = &png;
            gd->sink.function = [](void* target, char* chunk, int length) {
                static_cast<QByteArray*>(target)->append(chunk, length);
                return length;
            };
            if (wmf_play(api, 0, &frame) == wmf_E_None) image = QImage::fromData(png, "PNG");
        }
        wmf_mem_close(api);
    }
    wmf_api_destroy(api);
    if (!image.isNull()) {
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
    }
    return image;
}

QImage drawEmf(const QByteArray& content) {
    // The picture frame of the header, in hundredths of a millimetre.
    const double widthMm = (std::int64_t{int32At(content, 32)} - int32At(content, 24)) / 100.0;
    const double heightMm = (std::int64_t{int32At(content, 36)} - int32At(content, 28)) / 100.0;
    const double w = std::round(widthMm / 25.4 * kPixelsPerInch);
    const double h = std::round(heightMm / 25.4 * kPixelsPerInch);
    if (!sizeAllowed(w, h)) return {};

    const QByteArray text = emfToSvg(content, w, h);
    if (text.isEmpty()) return {};

    QSvgRenderer renderer(text);
    if (!renderer.isValid()) return {};
    QImage image(static_cast<int>(w), static_cast<int>(h), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p, QRectF(0, 0, w, h));
    }
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}

} // namespace zorv
