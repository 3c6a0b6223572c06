// zorv-script [--program DIR] [--drive L=DIR]... [--screen WxH] [--today YYYY-MM-DD] < SCRIPT:
// the program's start-up on the program folder DIR with the recording services, then the
// script's commands from stdin, one line per outward effect on stdout (README.md).
#include "app/windows.h"
#include "driver.h"
#include "options.h"
#include "platform/recording/recording_services.h"
#include "viewer/multim.h"

#include <QApplication>
#include <QTemporaryFile>

#include <cstdio>
#include <iostream>

namespace {

// The offscreen platform's screens come from a configuration file: one screen of W x H.
std::unique_ptr<QTemporaryFile> offscreenScreen(int w, int h) {
    auto file = std::make_unique<QTemporaryFile>();
    if (!file->open()) return nullptr;
    file->write(QStringLiteral("{\"screens\": [{\"name\": \"script\", \"x\": 0, \"y\": 0, "
                               "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                               "\"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                    .arg(w)
                    .arg(h)
                    .toUtf8());
    file->flush();
    return file;
}

QStringList arguments(int argc, char** argv) {
    QStringList a;
    for (int i = 1; i < argc; ++i)
        a << QString::fromLocal8Bit(argv[i]);
    return a;
}

} // namespace

int main(int argc, char** argv) {
    QString why;
    const auto options =
        zorv::script::parseOptions(arguments(argc, argv), QStringLiteral(ZORV_PROGRAM_DIR), why);
    if (!options) {
        std::fprintf(stderr,
                     "zorv-script: %s\nusage: zorv-script [--program DIR] [--drive L=DIR]... "
                     "[--screen WxH] [--today YYYY-MM-DD] < SCRIPT\n",
                     qPrintable(why));
        return 64;
    }

    // Headless unless told otherwise; on the offscreen platform the screen is W x H.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QTemporaryFile> screens;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        screens = offscreenScreen(options->screenWidth, options->screenHeight);
        if (screens)
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens->fileName().toLocal8Bit());
    }
    zorv::Windows::startEarly(options->programFolder); // as the program does
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    zorv::RecordingServices services(options->programFolder, options->screenWidth,
                                     options->screenHeight);
    const QDate today = options->today.value_or(QDate::currentDate());
    services.clock.setToday(today);
    services.drives.edit() = options->drives;

    zorv::Windows windows(services.services());
    zorv::script::Driver driver(services,
                                {[&] { windows.start(); }, [&] { return &windows.main(); },
                                 [&] { return &windows.main(); }},
                                std::cin, stdout);
    services.next = &driver;
    services.programEnd.onEnd = [&](int code) { driver.programEnded(code); };
    services.messages.refused = [&](const zorv::QueuedAnswer& q, const QString& why) {
        driver.error(q.line, why);
    };
    return driver.run();
}
