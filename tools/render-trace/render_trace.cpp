// render-trace [--print | --question] [--program DIR] [--drive L=DIR]... FILE...: the trace of
// each markup file rendered as the page display would (with --print, as printing does; with
// --question, as the test window draws a question). Pictures are
// looked for in the program folder DIR, then on the drives given (none unless given). Several
// files render one after the other, the renderer state carrying over as between pages.
#include "trace_run.h"

#include <QFile>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Metafiles with text are drawn with the fonts of a GUI application.
    QGuiApplication app(argc, argv);
    zorv::TraceOptions options;
    QStringList files;
    const bool good = zorv::readTraceOptions(app.arguments().mid(1), options, files);
    if (files.isEmpty() || !good) {
        std::fprintf(stderr, "usage: render-trace [--print | --question] [--program DIR] "
                             "[--drive L=DIR]... FILE...\n");
        return 2;
    }
    for (const QString& name : files) {
        QFile f(name);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "render-trace: cannot read %s\n", qPrintable(name));
            return 1;
        }
        const QByteArray trace = zorv::traceMarkup(f.readAll(), options).toUtf8();
        std::fwrite(trace.constData(), 1, static_cast<size_t>(trace.size()), stdout);
        options.freshState = false;
    }
    return 0;
}
