// The calculator's two openers: where each places it, over which window it is modal, and the
// fields that outlive the window. The main window's button is also driven by zorv-script
// (tests/tools/zorv-script/cases/calculator*.script); the test window's opener is reached here
// through the opener itself, the window in front standing for the test window.
#include "app/windows.h"
#include "application.h"
#include "calculator/machine.h"
#include "platform/forms/command_button.h"
#include "platform/forms/modal.h"
#include "platform/forms/option_button.h"
#include "platform/recording/recording_services.h"
#include "platform/window_watch.h"
#include "viewer/multim.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace zorv;

namespace {

// Acts inside each modal window once it waits for input, as a user would.
class Acting : public WindowWatch {
public:
    void modalWaiting(Form& w) override {
        const QString name = w.objectName();
        QTimer::singleShot(0, [this, name, &w] {
            if (inside.count(name)) inside[name](w);
        });
    }
    std::map<QString, std::function<void(Form&)>> inside;
};

// A stand-in for the test window: it counts its activations.
class TestWindow : public Form {
public:
    explicit TestWindow(Services s) : Form(std::move(s), QStringLiteral("exo")) {}
    void Form_Activate() override { ++activations; }
    int activations = 0;
};

struct Opened {
    QRect frame, inner;
    int ownerActivations = -1;
};

class CalculatorOpeners : public testing::Test {
protected:
    void SetUp() override {
        test::ensureApplication();
        recorded.next = &acting;
        windows.main().show(); // its frame known
        windows.main().move(67, 33);
    }
    RecordingServices recorded{QStringLiteral("/nowhere/")};
    Acting acting;
    Windows windows{recorded.services()};
};

} // namespace

TEST_F(CalculatorOpeners, FromTheMainWindow) {
    Opened seen;
    acting.inside[QStringLiteral("Machine")] = [&](Form& w) {
        seen.frame = w.frameGeometry();
        seen.inner = w.geometry();
        w.unload(Form::kClosedByUser);
    };
    windows.main().Command3->click();
    // 240 twips (16 pixels) right of the main window's left edge, 1800 (120) below its top.
    const QRect main = windows.main().frameGeometry();
    EXPECT_EQ(seen.frame.topLeft(), main.topLeft() + QPoint(16, 120));
    EXPECT_EQ(main.topLeft(), QPoint(67, 33));
    EXPECT_EQ(seen.inner.size(), QSize(301, 430));
    EXPECT_EQ(recorded.log.lines(), (QStringList{QStringLiteral("open window=Machine"),
                                                 QStringLiteral("close window=Machine")}));
}

TEST_F(CalculatorOpeners, FromTheTestWindowOverIt) {
    TestWindow test(recorded.services());
    Opened seen;
    acting.inside[QStringLiteral("exo")] = [&](Form&) {
        windows.openCalculator(WindowOpener::CalculatorFrom::TestWindow);
        seen.ownerActivations = test.activations;
        test.unload();
    };
    acting.inside[QStringLiteral("Machine")] = [&](Form& w) {
        seen.frame = w.frameGeometry();
        EXPECT_TRUE(w.isModal());
        w.unload(Form::kClosedByUser);
    };
    showModal(test, &windows.main());
    // The main window's width less the calculator's less 240 twips, from the screen's left
    // edge; 1800 twips below the main window's top.
    const QRect main = windows.main().frameGeometry();
    EXPECT_EQ(seen.frame.topLeft(),
              QPoint(main.width() - seen.frame.width() - 16, main.top() + 120));
    // The test window is active again once the calculator has closed (it redraws its
    // question then).
    EXPECT_EQ(seen.ownerActivations, 2);
}

TEST_F(CalculatorOpeners, TheAnswerAndTheMemoryOutliveTheWindowTheRestIsReset) {
    Memoire = 0;
    QStringList seen;
    auto press = [](Machine& m, std::initializer_list<Key> keys) {
        for (Key k : keys)
            m.key(k)->click();
    };
    acting.inside[QStringLiteral("Machine")] = [&](Form& w) {
        auto& m = static_cast<Machine&>(w);
        if (seen.isEmpty()) {
            press(m, {Key::B2, Key::multip, Key::B7, Key::EXE, Key::Command1, Key::B5});
            m.C[0]->click();
            m.angle[1]->click();
        } else {
            seen << QStringLiteral("%1|%2|%3|%4")
                        .arg(m.z1->text(), QString::fromStdString(m.model().Expression))
                        .arg(m.C[1]->isChecked())
                        .arg(m.angle[0]->isChecked());
            press(m, {Key::ANS});
        }
        seen << m.z1->text();
        w.unload(Form::kClosedByUser);
    };
    windows.main().Command3->click();
    windows.main().Command3->click();
    EXPECT_EQ(seen,
              (QStringList{QStringLiteral("5"), QStringLiteral("||1|1"), QStringLiteral("14")}));
    EXPECT_EQ(Memoire, 14);
    Memoire = 0;
}
