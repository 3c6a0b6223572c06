#pragma once
// Message boxes: the text, the title and a style made of the platform's flags (buttons, icon,
// default button); the answer is the number of the button chosen. Windows show them through
// this interface so that tests can answer them.
#include <QString>

#include <vector>

class QWidget;

namespace zorv {

namespace msg {
// Buttons.
constexpr int Ok = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4,
              RetryCancel = 5;
// Icons.
constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
// Default button.
constexpr int DefaultButton2 = 256, DefaultButton3 = 512;
// Answers.
constexpr int AnswerOk = 1, AnswerCancel = 2, AnswerAbort = 3, AnswerRetry = 4, AnswerIgnore = 5,
              AnswerYes = 6, AnswerNo = 7;
} // namespace msg

// The answers of a box's buttons in the order they are shown, and the answer of its default
// button.
std::vector<int> buttonAnswers(int style);
int defaultAnswer(int style);

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows the box modally and returns the answer.
    virtual int show(const QString& text, int style, const QString& title) = 0;
};

// Real boxes over QMessageBox, modal to the active window.
class DialogMessageBoxes : public MessageBoxes {
public:
    int show(const QString& text, int style, const QString& title) override;
};

} // namespace zorv
