// The window machinery of the platform layer: showing a window modally (its loop, the watch's
// lines, the owner activated again), unloading and the one instance, the pop-up menu, the
// timer control on a clock that only the test moves, and the Visible flag.
#include "application.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/modal.h"
#include "platform/forms/popup_menu.h"
#include "platform/forms/timer.h"
#include "platform/media/timers_clock.h"
#include "platform/recording/recording_services.h"

#include <QEventLoop>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace zorv;

namespace {

// A window that counts its activations and may refuse to go.
class Counted : public Form {
public:
    Counted(Services s, const QString& name) : Form(std::move(s), name) {}
    void Form_Activate() override {
        ++activations;
        if (onActivate) onActivate();
    }
    void Form_QueryUnload(std::int16_t& cancel, int mode) override {
        modes.push_back(mode);
        if (refuse) cancel = 1;
    }
    int activations = 0;
    std::vector<int> modes;
    bool refuse = false;
    std::function<void()> onActivate;
};

// Runs `inside` once the modal window waits for input, as a user acting in it.
class Acting : public WindowWatch {
public:
    void modalWaiting(Form& w) override {
        waiting << w.objectName();
        QTimer::singleShot(0, [this] {
            if (inside) inside();
        });
    }
    QStringList waiting;
    std::function<void()> inside;
};

class Windows : public testing::Test {
protected:
    void SetUp() override {
        test::ensureApplication();
        recorded.next = &acting;
    }
    RecordingServices recorded{QStringLiteral("/nowhere/")};
    Acting acting;
};

TEST_F(Windows, ModalWindowWaitsForInputThenTheOwnerIsActivatedAgain) {
    Counted owner(recorded.services(), QStringLiteral("multim"));
    Counted dialog(recorded.services(), QStringLiteral("exo"));
    bool modalInside = false;
    acting.inside = [&] {
        modalInside = dialog.isModal() && dialog.isVisible();
        dialog.unload();
    };
    showModal(dialog, &owner);
    EXPECT_TRUE(modalInside);
    EXPECT_EQ(acting.waiting, QStringList{QStringLiteral("exo")});
    EXPECT_EQ(dialog.activations, 1);
    EXPECT_EQ(owner.activations, 1);
    EXPECT_TRUE(dialog.isHidden());
    EXPECT_EQ(recorded.log.lines(),
              (QStringList{QStringLiteral("open window=exo"), QStringLiteral("close window=exo")}));
}

TEST_F(Windows, AWindowHiddenByItsOwnActivationNeverWaits) {
    Counted owner(recorded.services(), QStringLiteral("multim"));
    Counted popup(recorded.services(), QStringLiteral("Cjuste"));
    popup.onActivate = [&] { popup.hide(); };
    showModal(popup, &owner);
    EXPECT_TRUE(acting.waiting.isEmpty());
    EXPECT_EQ(owner.activations, 1);
    EXPECT_EQ(recorded.watch.closed, QStringList{QStringLiteral("Cjuste")});
}

TEST_F(Windows, CloseBoxAsksQueryUnloadAndTheInstanceIsMadeAnew) {
    FormInstance<Counted> instance;
    Counted& first = instance.load(recorded.services(), QStringLiteral("maj2001"));
    first.show();
    first.refuse = true;
    first.close();
    EXPECT_TRUE(instance.loaded());
    EXPECT_FALSE(first.isHidden());
    first.refuse = false;
    first.close();
    EXPECT_EQ(first.modes, (std::vector<int>{Form::kClosedByUser, Form::kClosedByUser}));
    EXPECT_FALSE(instance.loaded());
    EXPECT_EQ(instance.get(), nullptr);
    Counted& second = instance.load(recorded.services(), QStringLiteral("maj2001"));
    EXPECT_NE(&second, &first);
    EXPECT_EQ(second.activations, 0);
}

TEST_F(Windows, PopupMenuShowsItsVisibleEntriesAndIsChosenWhileUp) {
    struct Watch : WindowWatch {
        void popupShown(PopupMenu& m, const QStringList& entries) override {
            shown = entries;
            QTimer::singleShot(0, [&m, this] { chose = m.chooseShown(choice); });
        }
        QStringList shown;
        int choice = 1;
        bool chose = false;
    } watch;
    PopupMenu menu(watch, QStringLiteral("menuflot"), QStringLiteral("flottant"),
                   QStringLiteral("m"));
    std::vector<int> chosen;
    QObject::connect(&menu, &PopupMenu::chosen, [&](int j) {
        chosen.push_back(j);
        EXPECT_TRUE(menu.isUp()); // the choice runs before the pop-up call returns
    });
    for (int j = 0; j < 4; ++j)
        menu.addEntry(QStringLiteral("choixflot"));
    menu.setCaption(0, QStringLiteral("zéro"));
    menu.setEntryVisible(0, true);
    menu.setCaption(2, QStringLiteral("deux"));
    menu.setEntryVisible(2, true);
    menu.popUp(QPoint(10, 10));
    EXPECT_TRUE(watch.chose);
    EXPECT_EQ(watch.shown, (QStringList{QStringLiteral("zéro"), QStringLiteral("deux")}));
    EXPECT_EQ(chosen, std::vector<int>{2}); // the second shown entry is element 2
    EXPECT_FALSE(menu.isUp());

    watch.choice = 5; // no such entry: nothing chosen; dismissed instead
    watch.shown.clear();
    QTimer::singleShot(0, [&] { EXPECT_TRUE(menu.dismiss()); });
    menu.popUp(QPoint(10, 10));
    EXPECT_EQ(chosen, std::vector<int>{2});

    for (int j = 0; j < 4; ++j)
        menu.setEntryVisible(j, false);
    watch.shown.clear();
    menu.popUp(QPoint(10, 10)); // nothing to show: returns at once
    EXPECT_TRUE(watch.shown.isEmpty());
}

TEST_F(Windows, TimerTicksExactlyWhenTheClockPassesTheirTime) {
    VirtualClock& clock = recorded.clock;
    Timer t(clock);
    std::vector<std::int64_t> ticks;
    QObject::connect(&t, &Timer::timer, [&] { ticks.push_back(clock.now()); });
    t.setInterval(500);
    Timer other(clock);
    QObject::connect(&other, &Timer::timer, [&] {
        ticks.push_back(-clock.now());
        other.setEnabled(false); // stops itself
    });
    other.setInterval(500);
    while (clock.fireNext(1499)) {
    }
    clock.advanceTo(1499);
    // Equal times: the first started fires first; the one that stopped itself ticks once.
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{500, -500, 1000}));
    t.setInterval(100); // restarts the count from now
    EXPECT_TRUE(clock.fireNext(1600));
    EXPECT_EQ(ticks.back(), 1599);
    t.setEnabled(false);
    EXPECT_FALSE(clock.fireNext(100000));
    t.setEnabled(true);
    t.setInterval(0);
    EXPECT_FALSE(clock.ticking());
}

TEST_F(Windows, TheVideoClockOnTheScriptsClockIsSteppedAndCallsOnce) {
    TimersClock video(recorded.clock);
    EXPECT_TRUE(video.stepped());
    std::vector<std::int64_t> calls;
    video.callAt(200, [&] { calls.push_back(video.now()); });
    video.callAt(300, [&] { // replaces the call set before
        calls.push_back(video.now());
        video.callAt(video.now(), [&] { calls.push_back(-video.now()); }); // due at once
    });
    while (recorded.clock.fireNext(1000)) {
    }
    EXPECT_EQ(calls, (std::vector<std::int64_t>{300, -300}));
    video.callAt(500, [&] { calls.push_back(500); });
    video.cancel();
    EXPECT_FALSE(recorded.clock.fireNext(10000));
}

TEST_F(Windows, LoopTimersMayBeDroppedFromTheirOwnTick) {
    LoopTimers loop;
    EXPECT_FALSE(loop.manual());
    std::unique_ptr<Timers::Ticket> ticket;
    int ticks = 0;
    QEventLoop wait;
    ticket = loop.every(1, [&] {
        if (++ticks == 2) {
            ticket.reset();
            QTimer::singleShot(20, &wait, &QEventLoop::quit);
        }
    });
    QTimer::singleShot(5000, &wait, &QEventLoop::quit);
    wait.exec();
    EXPECT_EQ(ticks, 2);
}

TEST_F(Windows, VisibleIsTheControlsOwnFlag) {
    Counted window(recorded.services(), QStringLiteral("exo"));
    auto* shownByDefault = new Label(&window);
    auto* hidden = new Label(&window);
    hidden->hide();
    EXPECT_TRUE(visibleFlag(*shownByDefault)); // its window is not on screen yet
    EXPECT_FALSE(visibleFlag(*hidden));
    EXPECT_FALSE(visibleFlag(window));
    window.show();
    EXPECT_TRUE(visibleFlag(window));
    window.setEnabled(false);
    EXPECT_TRUE(enabledFlag(*shownByDefault)); // disabled through its window only
    EXPECT_EQ(accessLetter(QStringLiteral("C&himie")), QChar(u'h'));
    EXPECT_EQ(accessLetter(QStringLiteral("A && B")), QChar());
}

} // namespace
