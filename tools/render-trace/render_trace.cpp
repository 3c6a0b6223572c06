// render-trace [--print] FILE...: the trace of each markup file rendered as the page display
// would (with --print, as printing does). Several files render one after the other, the
// renderer state carrying over as between pages.
#include "trace_run.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    zorv::TraceOptions options;
    QStringList files;
    for (const QString& a : app.arguments().mid(1)) {
        if (a == QLatin1String("--print"))
            options.impression = true;
        else
            files << a;
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: render-trace [--print] FILE...\n");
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
