// render-png [--print] [--program DIR] [--drive L=DIR]... FILE OUT.png: the markup file drawn
// on a real picture box, offscreen, to look at; with --print, on paper at the printer's
// resolution. Pictures are found as render-trace finds them.
#include "trace_run.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zorv::TraceOptions options;
    QStringList files;
    // It draws pages on the window and on paper only: no question box.
    const bool good =
        zorv::readTraceOptions(app.arguments().mid(1), options, files) && !options.question;
    if (!good || files.size() != 2) {
        std::fprintf(stderr, "usage: render-png [--print] [--program DIR] [--drive L=DIR]... "
                             "FILE OUT.png\n");
        return 2;
    }
    QFile f(files[0]);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "render-png: cannot read %s\n", qPrintable(files[0]));
        return 1;
    }
    const QByteArray markup = f.readAll();
    const QImage page =
        options.printing ? zorv::printMarkup(markup, options) : zorv::drawMarkup(markup, options);
    if (page.isNull()) {
        std::fprintf(stderr, "render-png: the page has no height, nothing to write\n");
        return 1;
    }
    if (!page.save(files[1])) {
        std::fprintf(stderr, "render-png: cannot write %s\n", qPrintable(files[1]));
        return 1;
    }
    return 0;
}
