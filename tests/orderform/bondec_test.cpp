// The order window on the recording services: its boxes and their limits, the validation, the
// printer set-up dialog until it is confirmed, and what the window does when nothing can be
// printed.
#include "application.h"
#include "orderform/bondec.h"
#include "platform/forms/command_button.h"
#include "platform/forms/text_box.h"
#include "platform/recording/recording_services.h"

#include <gtest/gtest.h>

#include <memory>

using namespace zorv;

namespace {

class OrderWindow : public testing::Test {
protected:
    void SetUp() override {
        test::ensureApplication();
        main = std::make_unique<Form>(recorded.services(), QStringLiteral("multim"));
        main->setGeometry(112, 84, 800, 600);
        window = std::make_unique<bondec>(recorded.services(), *main);
    }
    // Fills the five mandatory boxes and the e-mail box.
    void fill(const std::array<QString, 5>& texts, const QString& email = {}) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            window->Text1[i]->setText(texts[i]);
        window->emile->setText(email);
    }
    int enddocs() const {
        return static_cast<int>(recorded.log.lines().count(QStringLiteral("enddoc")));
    }

    RecordingServices recorded{QStringLiteral("/nowhere/")};
    std::unique_ptr<Form> main;
    std::unique_ptr<bondec> window;
    const std::array<QString, 5> complete{QStringLiteral("Dupont"), QStringLiteral("Jean"),
                                          QStringLiteral("3, rue des Lilas"),
                                          QStringLiteral("75001"), QStringLiteral("Paris")};
};

TEST_F(OrderWindow, CoversTheMainWindow) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Bon de commande"));
    EXPECT_EQ(window->pos(), main->pos());
    EXPECT_EQ(window->size(), main->size());
    EXPECT_FALSE(window->windowState() & Qt::WindowMaximized);
    main->setWindowState(Qt::WindowMaximized);
    bondec over(recorded.services(), *main);
    EXPECT_TRUE(over.windowState() & Qt::WindowMaximized);
}

// A mandatory box empty or holding only blanks stops the order before the dialog; the e-mail
// box is never examined.
TEST_F(OrderWindow, ValidationOfTheFiveMandatoryBoxes) {
    for (std::size_t missing = 0; missing < 5; ++missing) {
        for (const QString& blank : {QString(), QStringLiteral("   ")}) {
            SCOPED_TRACE(testing::Message()
                         << "box " << missing << " \"" << blank.toStdString() << "\"");
            auto texts = complete;
            texts[missing] = blank;
            fill(texts, QStringLiteral("jean@example.fr"));
            recorded.messages.shown.clear();
            window->Command2_Click();
            ASSERT_EQ(recorded.messages.shown.size(), 1u);
            EXPECT_EQ(recorded.messages.shown[0].text,
                      QStringLiteral("Vous devez compléter tous les champs."));
            EXPECT_EQ(recorded.messages.shown[0].title, QStringLiteral("Validation"));
            EXPECT_EQ(recorded.messages.shown[0].style, 16); // OK, critical icon
            EXPECT_EQ(recorded.printerDialog.shown, 0);
            EXPECT_FALSE(window->isUnloaded());
            EXPECT_EQ(window->Text1[missing]->text(), blank); // kept for correction
        }
    }
    fill(complete); // the e-mail box empty
    recorded.messages.shown.clear();
    window->Command2_Click();
    EXPECT_TRUE(recorded.messages.shown.empty());
    EXPECT_EQ(recorded.printerDialog.shown, 1);
    EXPECT_EQ(enddocs(), 1);
    EXPECT_TRUE(window->isUnloaded());
}

TEST_F(OrderWindow, BoxLimitsAsTyped) {
    const QString sixty(60, u'x');
    for (std::size_t i = 0; i < 5; ++i) {
        window->Text1[i]->scriptType(sixty);
        EXPECT_EQ(window->Text1[i]->text().size(), i == 3 ? 5 : 50) << "box " << i;
    }
    window->emile->scriptType(sixty);
    EXPECT_EQ(window->emile->text().size(), 50);
}

TEST_F(OrderWindow, ButtonFirstInTheTabOrder) {
    const std::vector<QWidget*> expected{window->Command2, window->Picture2, window->Text1[0],
                                         window->Text1[1], window->Text1[2], window->Text1[3],
                                         window->Text1[4], window->emile};
    EXPECT_EQ(window->focusWidget(), window->Command2);
    QWidget* w = window->Command2;
    for (std::size_t i = 1; i < expected.size(); ++i) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        EXPECT_EQ(w, expected[i]) << "stop " << i;
    }
}

// Cancel brings the dialog back; only confirming it leads on to the printout.
TEST_F(OrderWindow, DialogAgainAfterCancel) {
    fill(complete);
    recorded.messages.answers = {QueuedAnswer(msg::AnswerCancel), QueuedAnswer(msg::AnswerCancel),
                                 QueuedAnswer(msg::AnswerOk)};
    window->Command2_Click();
    EXPECT_EQ(recorded.printerDialog.shown, 3);
    EXPECT_EQ(enddocs(), 1);
    EXPECT_TRUE(window->isUnloaded());
}

// A dialog that cannot be shown at all says so once and returns to the window; nothing is
// printed.
TEST_F(OrderWindow, DialogThatCannotBeShown) {
    fill(complete);
    recorded.messages.answers = {QueuedAnswer(kFail)};
    window->Command2_Click();
    EXPECT_EQ(recorded.printerDialog.shown, 1);
    ASSERT_EQ(recorded.messages.shown.size(), 1u);
    EXPECT_EQ(recorded.messages.shown[0].title, QStringLiteral("Impression impossible"));
    EXPECT_EQ(recorded.messages.shown[0].text,
              QStringLiteral("Aucune imprimante n'est disponible."));
    EXPECT_EQ(recorded.messages.shown[0].style, 48);
    EXPECT_EQ(enddocs(), 0);
    EXPECT_FALSE(window->isUnloaded());
}

// When nothing could be printed, the buyer is told and keeps the window with what was typed,
// to try again.
TEST_F(OrderWindow, PrintoutThatFailsKeepsTheWindow) {
    fill(complete, QStringLiteral(" jean@example.fr"));
    recorded.printer.setAvailable(false);
    window->Command2_Click();
    ASSERT_EQ(recorded.messages.shown.size(), 1u);
    EXPECT_EQ(recorded.messages.shown[0].title, QStringLiteral("Impression impossible"));
    EXPECT_EQ(recorded.messages.shown[0].text,
              QStringLiteral("Le bon de commande n'a pas pu être imprimé."));
    EXPECT_EQ(recorded.messages.shown[0].style, 48); // OK, exclamation icon
    EXPECT_FALSE(window->isUnloaded());
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(window->Text1[i]->text(), complete[i]);
    EXPECT_EQ(window->emile->text(), QStringLiteral(" jean@example.fr"));
    EXPECT_EQ(window->property("mousePointer").toInt(), 0);

    recorded.printer.setAvailable(true);
    window->Command2_Click();
    EXPECT_EQ(enddocs(), 1);
    EXPECT_TRUE(window->isUnloaded());
}

} // namespace
