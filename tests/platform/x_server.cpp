#include "x_server.h"

#include "platform/system/x11_windows.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

// Xlib last: its macros clash with Qt's names.
#include <X11/Xlib.h>

namespace zorv::test {

bool waitFor(const std::function<bool()>& step, int ms) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (step()) return true;
        if (clock.elapsed() > ms) return false;
        QThread::msleep(20);
    }
}

XServer::XServer(const QString& screen) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        error = QStringLiteral("Xvfb is not installed (scripts/deps --test)");
        return;
    }
    // Xvfb writes the display number it took, and a line end, on descriptor 1.
    server_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                         QStringLiteral("-screen"), QStringLiteral("0"), screen,
                         QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QByteArray number;
    waitFor([&] {
        server_.waitForReadyRead(50);
        number += server_.readAllStandardOutput();
        return number.endsWith('\n') || server_.state() == QProcess::NotRunning;
    });
    number = number.trimmed();
    if (number.isEmpty()) {
        error = QStringLiteral("Xvfb did not start: ") +
                QString::fromLocal8Bit(server_.readAllStandardError());
        return;
    }
    display_ = ':' + number;
}

XServer::~XServer() {
    for (QProcess* p : {&manager_, &server_}) {
        if (p->state() == QProcess::NotRunning) continue;
        p->terminate();
        if (!p->waitForFinished(3000)) {
            p->kill();
            p->waitForFinished(3000);
        }
    }
}

std::unique_ptr<QProcess> XServer::start(const QString& program, const QStringList& arguments) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display_));
    p->setProcessEnvironment(env);
    p->start(program, arguments);
    p->waitForStarted();
    return p;
}

bool XServer::startWindowManager() {
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (openbox.isEmpty()) {
        error = QStringLiteral("openbox is not installed (scripts/deps --test)");
        return false;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display_));
    manager_.setProcessEnvironment(env);
    manager_.setStandardOutputFile(QProcess::nullDevice());
    manager_.setStandardErrorFile(QProcess::nullDevice());
    manager_.start(openbox, {QStringLiteral("--sm-disable")});
    // Openbox announces itself before it handles map requests, and drops those that come in
    // between: it is ready once a window mapped now is managed (it gets WM_STATE).
    X11Display x(display_);
    if (!waitFor([&] { return x.windowManagerRuns(); }) || !managesNewWindows()) {
        error = QStringLiteral("openbox did not take the screen");
        return false;
    }
    return true;
}

bool XServer::managesNewWindows() {
    Display* d = XOpenDisplay(display_.constData());
    if (!d) return false;
    const Atom wmState = XInternAtom(d, "WM_STATE", False);
    bool managed = false;
    for (int attempt = 0; attempt < 50 && !managed; ++attempt) {
        Window probe = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 10, 10, 0, 0, 0);
        XMapWindow(d, probe);
        XSync(d, False);
        managed = waitFor(
            [&] {
                Atom type = 0;
                int format = 0;
                unsigned long items = 0, after = 0;
                unsigned char* data = nullptr;
                XGetWindowProperty(d, probe, wmState, 0, 2, False, AnyPropertyType, &type, &format,
                                   &items, &after, &data);
                if (data) XFree(data);
                return type != 0;
            },
            200);
        XDestroyWindow(d, probe);
        XSync(d, False);
    }
    XCloseDisplay(d);
    return managed;
}

} // namespace zorv::test
