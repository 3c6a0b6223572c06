#pragma once
// A private X server for one test: Xvfb on a display number it picks itself (-displayfd), and
// on request a window manager (openbox) on it. Both end with the object.
#include <QByteArray>
#include <QProcess>
#include <QStringList>

#include <functional>
#include <memory>

namespace zorv::test {

class XServer {
public:
    // `screen` is Xvfb's screen: WIDTHxHEIGHTxDEPTH.
    explicit XServer(const QString& screen = QStringLiteral("800x600x24"));
    ~XServer();

    // Empty when the server did not start (the reason is in `error`).
    const QByteArray& display() const { return display_; }
    QString error;

    // Starts openbox and waits until it manages the screen; false when it does not.
    bool startWindowManager();

    // A program of ours running on this display.
    std::unique_ptr<QProcess> start(const QString& program, const QStringList& arguments);

private:
    bool managesNewWindows();

    QProcess server_;
    QProcess manager_;
    QByteArray display_;
};

// Runs `step` every 20 ms until it returns true or `ms` milliseconds have passed.
bool waitFor(const std::function<bool()>& step, int ms = 10000);

} // namespace zorv::test
