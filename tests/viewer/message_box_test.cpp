#include "application.h"
#include "platform/forms/command_button.h"
#include "platform/forms/message_box.h"
#include "platform/recording/answers.h"

#include <QApplication>
#include <QKeySequence>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zorv;

namespace {} // namespace

TEST(MessageBoxes, ScriptedAnswersThenTheDefaultButton) {
    ScriptedMessageBoxes boxes;
    boxes.answers.push_back(msg::AnswerNo);
    EXPECT_EQ(boxes.show("a", msg::YesNo | msg::Question, "t"), msg::AnswerNo);
    EXPECT_EQ(boxes.show("b", msg::YesNo | msg::Question, "t"), msg::AnswerYes);
    EXPECT_EQ(boxes.show("c", msg::YesNo | msg::DefaultButton2, "t"), msg::AnswerNo);
    EXPECT_EQ(boxes.show("d", msg::Ok | msg::Critical, "t"), msg::AnswerOk);
    ASSERT_EQ(boxes.shown.size(), 4u);
    EXPECT_EQ(boxes.shown[3].style, msg::Critical);
}

TEST(MessageBoxes, RealBoxAnswersTheButtonPressed) {
    test::ensureApplication();
    DialogMessageBoxes boxes;
    QTimer::singleShot(0, [] {
        auto* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        for (auto* b : w->findChildren<QAbstractButton*>())
            if (b->text() == QStringLiteral("Non")) b->click();
    });
    EXPECT_EQ(boxes.show("Confirmez-vous ?", msg::YesNo | msg::Question, "Vastelune"),
              msg::AnswerNo);
}

TEST(CommandButton, CaptionAmpersandMakesTheAccessKey) {
    test::ensureApplication();
    CommandButton b;
    b.setCaption(QStringLiteral("C&himie"));
    EXPECT_EQ(b.shortcut(), QKeySequence(QStringLiteral("Alt+H")));
}
