// zorv-script's driver on windows made for this test alone: a window that opens a modal box and
// a pop-up that closes itself on its third tick. The script acts inside the modal window, is
// refused the window behind it, sees both close, and the owner's Form_Activate runs each time.
#include "application.h"
#include "driver.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/modal.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer.h"
#include "platform/recording/recording_services.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

using namespace zorv;

namespace {

class Box : public Form {
public:
    explicit Box(Services s) : Form(s, QStringLiteral("boite")) {
        setWindowTitle(QStringLiteral("Boîte"));
        Saisie = new TextBox(this);
        Saisie->setObjectName(QStringLiteral("Saisie"));
        auto* closeButton = new CommandButton(this);
        closeButton->setObjectName(QStringLiteral("Fermer"));
        closeButton->setCaption(QStringLiteral("&Fermer"));
        closeButton->move(0, 40);
        connect(closeButton, &QToolButton::clicked, this, [this] { unload(); });
    }
    TextBox* Saisie;
};

// Closes itself at its third tick, as the right-answer pop-up does.
class Flash : public Form {
public:
    explicit Flash(Services s) : Form(s, QStringLiteral("eclair")), timer_(s.timers, this) {
        connect(&timer_, &Timer::timer, this, [this] {
            if (++ticks >= 3) unload();
        });
        timer_.setInterval(500);
    }
    std::optional<PropertyValue> field(const QString& name) const override {
        if (name == QLatin1String("Tops")) return PropertyValue::of(ticks);
        return {};
    }
    int ticks = 0;

private:
    Timer timer_;
};

class Owner : public Form {
public:
    explicit Owner(Services s) : Form(s, QStringLiteral("proprio")) {
        auto button = [this](const char* name, const char* caption, int y) {
            auto* b = new CommandButton(this);
            b->setObjectName(QString::fromLatin1(name));
            b->setCaption(QString::fromUtf8(caption));
            b->move(0, y);
            return b;
        };
        connect(button("Ouvrir", "&Ouvrir", 0), &QToolButton::clicked, this,
                [this] { showModal(box.load(services_), this); });
        connect(button("Eclair", "&Eclair", 40), &QToolButton::clicked, this,
                [this] { showModal(flash.load(services_), this); });
        resize(200, 100);
    }
    void Form_Activate() override { ++activations; }
    std::optional<PropertyValue> field(const QString& name) const override {
        if (name == QLatin1String("Activations")) return PropertyValue::of(activations);
        return {};
    }
    int activations = 0;
    FormInstance<Box> box;
    FormInstance<Flash> flash;
};

struct Outcome {
    std::string out;
    int status;
};

Outcome runScript(const std::string& script) {
    test::ensureApplication();
    RecordingServices services(QStringLiteral("/nowhere/"));
    Owner owner(services.services());
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    std::istringstream in(script);
    script::Driver driver(services, {[&] { owner.show(); }, [&] { return &owner; }, {}}, in, out);
    services.next = &driver;
    const int status = driver.run();
    std::fclose(out);
    Outcome r{std::string(buffer, size), status};
    std::free(buffer);
    return r;
}

TEST(Driver, ActsInsideAModalWindowAndSeesItClose) {
    const Outcome r = runScript("click Ouvrir\n"
                                "get boite Caption\n"
                                "type Saisie bonjour \n"
                                "get Saisie Text\n"
                                "click proprio.Ouvrir\n"
                                "get proprio.Ouvrir Caption\n"
                                "key Saisie Alt+f\n"
                                "var proprio.Activations\n"
                                "get boite Caption\n");
    EXPECT_EQ(
        r.out,
        std::string("open window=boite\n"
                    "get boite.Caption=\"Boîte\"\n"
                    "get Saisie.Text=\"bonjour \"\n"
                    "error line=5 text=\"window proprio is behind a modal window\"\n"
                    "get proprio.Ouvrir.Caption=\"&Ouvrir\"\n"
                    "close window=boite\n"
                    "var proprio.Activations=1\n"
                    "error line=9 text=\"no window boite is loaded, and proprio has no control "
                    "boite\"\n"));
    EXPECT_EQ(r.status, 2);
}

TEST(Driver, WaitFiresTheTicksDueAndAPopupClosingOnATickEndsItsModalDisplay) {
    const Outcome r = runScript("click Eclair\n"
                                "wait 1499\n"
                                "var eclair.Tops\n"
                                "wait 1\n"
                                "var proprio.Activations\n"
                                "click Eclair\n"
                                "wait 2000\n"
                                "var proprio.Activations\n");
    EXPECT_EQ(r.out, std::string("open window=eclair\n"
                                 "var eclair.Tops=2\n"
                                 "close window=eclair\n"
                                 "var proprio.Activations=1\n"
                                 "open window=eclair\n"
                                 "close window=eclair\n"
                                 "var proprio.Activations=2\n"));
    EXPECT_EQ(r.status, 0);
}

TEST(Driver, AScriptEndingWhileAWindowIsModalEndsTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(runScript("click Ouvrir\n"), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(runScript("click Ouvrir\nfrob\n"), testing::ExitedWithCode(2), "");
}

} // namespace
