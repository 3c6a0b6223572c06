#include "trace_run.h"

#include "trace_images.h"
#include "trace_links.h"

#include "common/render_state.h"
#include "platform/forms/markup_box.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/recording_surface.h"
#include "renderer/render.h"
#include "renderer/render_host.h"

#include <functional>

namespace zorv {

namespace {

class Forme : public MarkupForm {
public:
    explicit Forme(const QByteArray& markup) { box_.setText(QString::fromUtf8(markup)); }
    MarkupBox& code() override { return box_; }

private:
    MarkupBox box_;
};

// The host of a page rendered alone: the only printer is the surface itself when printing.
class Hote : public HoteTraceImages {
public:
    Hote(InterfaceSurface* printerSurface, TraceLog* log, InterfaceSurface& texte,
         const TraceOptions& options)
        : HoteTraceImages(log, texte, options.programFolder, options.drives),
          imprimante_(printerSurface) {}
    InterfaceSurface* printerSurface() override { return imprimante_; }

private:
    InterfaceSurface* imprimante_;
};

// Runs one rendering under the rendering contract, then leaves no reference behind.
void rendre(InterfaceSurface& surface, MarkupForm& forme, const TraceOptions& options,
            TraceLog* log, const std::function<void(const EtatRendu&)>& after) {
    EtatRendu& e = renderState();
    if (options.freshState) e = EtatRendu{};
    Hote host(options.impression ? &surface : nullptr, log, surface, options);
    installRenderHost(&host);
    e.SurfaceDessin = &surface;
    e.FormeSource = &forme;
    e.EnImpression = options.impression ? -1 : 0;
    e.FinPage = 0;
    RendreCode();
    after(e);
    e.EnImpression = 0;
    e.SurfaceDessin = nullptr;
    e.FormeSource = nullptr;
    installRenderHost(nullptr);
}

} // namespace

QString traceMarkup(const QByteArray& markup, const TraceOptions& options) {
    TraceLog log;
    BoiteTrace surface(QStringLiteral("PictureTEXTE"), log, 9000, 1000, [&](const QString& c) {
        return cheminLisible(c, options.programFolder, options.drives);
    });
    Forme forme(markup);
    rendre(surface, forme, options, &log, [&](const EtatRendu& e) {
        const InterfaceSurface* drawn = e.SurfaceDessin ? e.SurfaceDessin : &surface;
        log.add(QStringLiteral("end surface=%1 x=%2 y=%3 finpage=%4")
                    .arg(drawn->name(), traceTwips(drawn->currentX()),
                         traceTwips(drawn->currentY()), QString::number(e.FinPage)));
    });
    return log.text();
}

QImage drawMarkup(const QByteArray& markup, const TraceOptions& options) {
    PictureBox box(QStringLiteral("PictureTEXTE"));
    box.setWidth(600);
    box.setHeight(1000);
    box.setBackColor(rgb(255, 255, 255));
    Forme forme(markup);
    rendre(box, forme, options, nullptr, [](const EtatRendu&) {});
    return box.image().copy();
}

} // namespace zorv
