#include "message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace zorv {

namespace {

// The answers of each button set, in the order they are shown.
std::vector<int> answersOf(int buttons) {
    switch (buttons) {
    case msg::OkCancel:
        return {msg::AnswerOk, msg::AnswerCancel};
    case msg::AbortRetryIgnore:
        return {msg::AnswerAbort, msg::AnswerRetry, msg::AnswerIgnore};
    case msg::YesNoCancel:
        return {msg::AnswerYes, msg::AnswerNo, msg::AnswerCancel};
    case msg::YesNo:
        return {msg::AnswerYes, msg::AnswerNo};
    case msg::RetryCancel:
        return {msg::AnswerRetry, msg::AnswerCancel};
    default:
        return {msg::AnswerOk};
    }
}

int defaultIndex(int style) {
    if (style & msg::DefaultButton3) return 2;
    if (style & msg::DefaultButton2) return 1;
    return 0;
}

QString buttonText(int answer) {
    switch (answer) {
    case msg::AnswerCancel:
        return QStringLiteral("Annuler");
    case msg::AnswerAbort:
        return QStringLiteral("Abandonner");
    case msg::AnswerRetry:
        return QStringLiteral("Réessayer");
    case msg::AnswerIgnore:
        return QStringLiteral("Ignorer");
    case msg::AnswerYes:
        return QStringLiteral("Oui");
    case msg::AnswerNo:
        return QStringLiteral("Non");
    default:
        return QStringLiteral("OK");
    }
}

} // namespace

std::vector<int> buttonAnswers(int style) {
    return answersOf(style & 0x7);
}

int defaultAnswer(int style) {
    const std::vector<int> answers = answersOf(style & 0x7);
    const auto d = static_cast<std::size_t>(defaultIndex(style));
    return d < answers.size() ? answers[d] : answers.front();
}

int DialogMessageBoxes::show(const QString& text, int style, const QString& title) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(text);
    switch (style & 0x70) {
    case msg::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case msg::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case msg::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case msg::Information:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    const std::vector<int> answers = answersOf(style & 0x7);
    std::vector<std::pair<QPushButton*, int>> buttons;
    for (int answer : answers) {
        auto role = answer == msg::AnswerCancel || answer == msg::AnswerNo
                        ? QMessageBox::RejectRole
                        : QMessageBox::AcceptRole;
        buttons.emplace_back(box.addButton(buttonText(answer), role), answer);
    }
    std::size_t d = static_cast<std::size_t>(defaultIndex(style));
    if (d < buttons.size()) box.setDefaultButton(buttons[d].first);
    box.exec();
    for (auto& [button, answer] : buttons)
        if (box.clickedButton() == button) return answer;
    // Closed by the window's own button: the platform's boxes answered Cancel or No when they had
    // one, otherwise the only button.
    for (int answer : {msg::AnswerCancel, msg::AnswerNo})
        for (int a : answers)
            if (a == answer) return a;
    return answers.front();
}

} // namespace zorv
