// The X11 window walk, close requests and activation on a private Xvfb, once without a window
// manager and once under openbox (which reparents its clients into frames), with windows of a
// small client of ours (title_windows).
#include "platform/system/x11_windows.h"

#include "application.h"
#include "x_server.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using zorv::TopWindow;
using zorv::X11Display;
using zorv::XWindowId;
using zorv::test::waitFor;
using zorv::test::XServer;

namespace {

// One title_windows process: its windows, the lines it writes.
class Client {
public:
    Client(XServer& server, const QStringList& windows)
        : process_(server.start(QStringLiteral(TITLE_WINDOWS), windows)) {}
    ~Client() {
        process_->closeWriteChannel();
        if (!process_->waitForFinished(3000)) process_->kill();
        process_->waitForFinished(3000);
    }

    bool waitForLine(const QString& line) {
        return waitFor([&] {
            process_->waitForReadyRead(20);
            while (process_->canReadLine())
                lines.append(QString::fromUtf8(process_->readLine()).chopped(1));
            return lines.contains(line);
        });
    }
    qint64 pid() const { return process_->processId(); }

    QStringList lines;

private:
    std::unique_ptr<QProcess> process_;
};

QStringList titles(const std::vector<TopWindow>& windows) {
    QStringList out;
    for (const TopWindow& w : windows)
        out.append(w.title);
    return out;
}

// The titles of `windows` that are among `ours`, in the walk's order.
QStringList ofOurs(const std::vector<TopWindow>& windows, const QStringList& ours) {
    QStringList out;
    for (const QString& t : titles(windows))
        if (ours.contains(t)) out.append(t);
    return out;
}

class X11Walk : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        zorv::test::ensureApplication();
        ASSERT_FALSE(server.display().isEmpty()) << server.error.toStdString();
        if (GetParam()) {
            ASSERT_TRUE(server.startWindowManager()) << server.error.toStdString();
        }
        x = std::make_unique<X11Display>(server.display());
        ASSERT_TRUE(x->isOpen());
    }

    XServer server;
    std::unique_ptr<X11Display> x;
};

std::string managerName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "UnderOpenbox" : "WithoutWindowManager";
}

TEST_P(X11Walk, ReadsTitlesTopmostFirstAndClosesOnlyWindowsThatTakeTheRequest) {
    const QString module02 = QStringLiteral("Module 02 - Vastelune");
    const QString companion = QStringLiteral("Compagnon 06 - Vastelune é"); // WM_NAME, Latin-1
    const QString publisher = QStringLiteral("Éditeur – café ✓");           // UTF-8 only
    const QString module07 = QStringLiteral("Module 07 - Vastelune");       // no close request
    const QString cache = QStringLiteral("Caché - Vastelune");              // never mapped
    const QString last = QStringLiteral("Fin");
    Client client(server, {module02, QStringLiteral("l:") + companion, publisher,
                           QStringLiteral("r:") + module07, QStringLiteral("n:"),
                           QStringLiteral("h:") + cache, last});
    ASSERT_TRUE(client.waitForLine(QStringLiteral("ready")));

    // Without a window manager the walk sees the unmapped window too; a window manager lists
    // only the windows it manages.
    QStringList expected{last, module07, publisher, companion, module02};
    if (!GetParam()) expected.insert(1, cache);
    const QStringList ours = expected + QStringList{cache};
    std::vector<TopWindow> windows;
    ASSERT_TRUE(waitFor([&] {
        windows = x->topLevelWindows();
        return ofOurs(windows, ours) == expected;
    })) << ofOurs(windows, ours).join(u'|').toStdString();
    // The untitled window is there, with an empty title.
    const auto untitled = std::count_if(windows.begin(), windows.end(),
                                        [&](const TopWindow& w) { return w.title.isEmpty(); });
    EXPECT_GE(untitled, 1);

    XWindowId lastId = 0;
    for (const TopWindow& w : windows) {
        if (w.title == last) lastId = w.id;
        if (!w.title.contains(QStringLiteral("Vastelune")) || w.title == cache) continue;
        EXPECT_EQ(x->requestClose(w.id), w.title != module07) << w.title.toStdString();
    }
    // The client reads our requests in the order we sent them: once the last one has
    // arrived, every earlier one has.
    ASSERT_TRUE(x->requestClose(lastId));
    ASSERT_TRUE(client.waitForLine(QStringLiteral("closed ") + last));
    QStringList closed = client.lines.filter(QStringLiteral("closed "));
    closed.sort();
    EXPECT_EQ(closed,
              (QStringList{QStringLiteral("closed ") + companion, QStringLiteral("closed ") + last,
                           QStringLiteral("closed ") + module02}));

    QStringList left{module07, publisher};
    if (!GetParam()) left.insert(0, cache);
    EXPECT_TRUE(waitFor([&] { return ofOurs(x->topLevelWindows(), ours) == left; }))
        << ofOurs(x->topLevelWindows(), ours).join(u'|').toStdString();
    EXPECT_FALSE(x->requestClose(lastId)); // gone
}

TEST_P(X11Walk, BringsTheProcessWindowToTheFront) {
    const QStringList ours{QStringLiteral("Un"), QStringLiteral("Deux")};
    Client first(server, {ours[0]});
    ASSERT_TRUE(first.waitForLine(QStringLiteral("ready")));
    Client second(server, {ours[1]});
    ASSERT_TRUE(second.waitForLine(QStringLiteral("ready")));
    ASSERT_TRUE(waitFor([&] {
        return ofOurs(x->topLevelWindows(), ours) == (QStringList{ours[1], ours[0]});
    }));

    ASSERT_TRUE(x->activateProcess(first.pid()));
    EXPECT_TRUE(waitFor([&] {
        return ofOurs(x->topLevelWindows(), ours) == (QStringList{ours[0], ours[1]});
    })) << ofOurs(x->topLevelWindows(), ours).join(u'|').toStdString();

    EXPECT_FALSE(x->activateProcess(QCoreApplication::applicationPid())); // no window of ours
    EXPECT_FALSE(x->activateProcess(0));
}

INSTANTIATE_TEST_SUITE_P(, X11Walk, ::testing::Bool(), managerName);

// Under a reparenting window manager the tree walk, which needs no help from the window
// manager, finds the same clients inside their frames as the stacking list names.
TEST(X11Tree, FindsTheClientsInsideTheFrames) {
    zorv::test::ensureApplication();
    XServer server;
    ASSERT_FALSE(server.display().isEmpty()) << server.error.toStdString();
    ASSERT_TRUE(server.startWindowManager()) << server.error.toStdString();
    X11Display x(server.display());
    Client client(server, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    ASSERT_TRUE(client.waitForLine(QStringLiteral("ready")));

    const QStringList ours{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    auto clients = [&](const std::vector<XWindowId>& ids) {
        std::vector<XWindowId> out;
        for (XWindowId id : ids)
            if (ours.contains(x.title(id))) out.push_back(id);
        return out;
    };
    std::vector<XWindowId> listed, walked;
    EXPECT_TRUE(waitFor([&] {
        listed = clients(x.clientsByStackingList().value_or(std::vector<XWindowId>{}));
        walked = clients(x.clientsByTree());
        return listed.size() == 3 && listed == walked;
    }));
}

TEST(X11NoDisplay, FindsNothingAndDoesNothing) {
    const QByteArray saved = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");
    {
        X11Display x;
        EXPECT_FALSE(x.isOpen());
        EXPECT_TRUE(x.topLevelWindows().empty());
        EXPECT_FALSE(x.requestClose(1));
        EXPECT_FALSE(x.activateProcess(1));
        EXPECT_FALSE(x.windowManagerRuns());
    }
    if (!saved.isNull()) qputenv("DISPLAY", saved);
}

} // namespace
