// render-trace [--print] [--program DIR] [--drive L=DIR]... FILE...: the trace of each markup
// file rendered as the page display would (with --print, as printing does). Pictures are
// looked for in the program folder DIR, then on the drives given (none unless given). Several
// files render one after the other, the renderer state carrying over as between pages.
#include "trace_run.h"

#include "platform/system/program_folder.h"

#include <QDir>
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
    const QStringList args = app.arguments().mid(1);
    bool bad = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--print")) {
            options.printing = true;
        } else if (a == QLatin1String("--program") && i + 1 < args.size()) {
            options.programFolder = zorv::withSeparator(QDir(args[++i]).absolutePath());
        } else if (a == QLatin1String("--drive") && i + 1 < args.size()) {
            // L=DIR: DIR plays the root of drive L.
            const QString d = args[++i];
            if (d.size() < 3 || d[1] != u'=' || !d[0].isLetter() || d[0].unicode() > 127)
                bad = true;
            else
                options.drives.set(static_cast<char>(d[0].toUpper().unicode()),
                                   QDir(d.mid(2)).absolutePath());
        } else {
            files << a;
        }
    }
    if (files.isEmpty() || bad) {
        std::fprintf(stderr, "usage: render-trace [--print] [--program DIR] [--drive L=DIR]... "
                             "FILE...\n");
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
