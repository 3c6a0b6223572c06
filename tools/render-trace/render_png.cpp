// render-png [--print] FILE OUT.png: the markup file drawn on a real picture box, offscreen,
// to look at.
#include "trace_run.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zorv::TraceOptions options;
    QStringList args = app.arguments().mid(1);
    if (args.removeAll(QStringLiteral("--print")) > 0) options.printing = true;
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: render-png [--print] FILE OUT.png\n");
        return 2;
    }
    QFile f(args[0]);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "render-png: cannot read %s\n", qPrintable(args[0]));
        return 1;
    }
    const QImage page = zorv::drawMarkup(f.readAll(), options);
    if (page.isNull()) {
        std::fprintf(stderr, "render-png: the page has no height, nothing to write\n");
        return 1;
    }
    if (!page.save(args[1])) {
        std::fprintf(stderr, "render-png: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
