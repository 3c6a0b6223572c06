#pragma once
// The renderer tests' caller: a form holding the markup, a host that records what the
// renderer asks of the window, and a fresh renderer state drawing on a recording PictureTEXTE.
#include "platform/forms/markup_box.h"
#include "platform/recording/recording_surface.h"
#include "renderer/render.h"
#include "renderer/render_host.h"
#include "renderer/render_state.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace zorv::test {

class Form : public MarkupForm {
public:
    MarkupBox& code() override { return box; }
    MarkupBox box;
};

class Host : public NullHost {
public:
    void setPointer(int p) override { pointerLog.push_back(p); }
    double twipsPerPixelY() const override { return tppY; }
    InterfaceSurface* printerSurface() override { return printer; }
    void drawBands(std::int16_t scheme) override {
        schemas.push_back(scheme);
        if (bands) bands->line(0, 0, 100, 900, 0); // the bands move only their own pen
    }

    std::vector<int> pointerLog;
    double tppY = 15;
    InterfaceSurface* printer = nullptr;
    InterfaceSurface* bands = nullptr;
    std::vector<int> schemas;
};

// Markup of these lines, each ended by CR LF.
inline QString crlf(std::initializer_list<const char*> lines) {
    QString out;
    for (const char* l : lines)
        out += QString::fromUtf8(l) + QStringLiteral("\r\n");
    return out;
}

class Rendering : public testing::Test {
protected:
    void SetUp() override {
        renderState() = EtatRendu{};
        installRenderHost(&host);
        use(surface);
    }
    void TearDown() override {
        installRenderHost(nullptr);
        renderState() = EtatRendu{};
    }
    void use(InterfaceSurface& s) {
        EtatRendu& e = renderState();
        e.SurfaceDessin = &s;
        e.FormeSource = &form;
        e.FinPage = 0;
    }
    // Renders the markup on the surface in use, from FinPage `finPage`.
    void render(const QString& markup, std::int32_t finPage = 0) {
        form.box.setText(markup);
        log.clear();
        renderState().FinPage = finPage;
        RendreCode();
    }
    // Renders the markup on `s`, on screen or as printing.
    void render(const QString& markup, InterfaceSurface& s, bool printing = false) {
        use(s);
        renderState().EnImpression = printing ? -1 : 0;
        render(markup);
    }
    // The trace lines of one kind ("print", "line", ...).
    QStringList lines(const QString& kind) const {
        QStringList out;
        for (const QString& l : log.lines())
            if (l.startsWith(kind)) out << l;
        return out;
    }
    // The print lines without their font fields.
    QStringList prints() const {
        QStringList out;
        for (const QString& l : lines(QStringLiteral("print ")))
            out << l.section(QLatin1String(" font="), 0, 0);
        return out;
    }

    TraceLog log;
    RecordingSurface surface{QStringLiteral("PictureTEXTE"), log, 9000, 1000};
    Form form;
    Host host;
};

} // namespace zorv::test
