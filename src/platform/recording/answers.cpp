#include "answers.h"

#include <algorithm>

namespace zorv {

namespace {

QString answerName(int answer) {
    switch (answer) {
    case msg::AnswerOk:
        return QStringLiteral("OK");
    case msg::AnswerCancel:
        return QStringLiteral("Cancel");
    case msg::AnswerAbort:
        return QStringLiteral("Abort");
    case msg::AnswerRetry:
        return QStringLiteral("Retry");
    case msg::AnswerIgnore:
        return QStringLiteral("Ignore");
    case msg::AnswerYes:
        return QStringLiteral("Yes");
    case msg::AnswerNo:
        return QStringLiteral("No");
    case kFail:
        return QStringLiteral("Fail");
    }
    return QString::number(answer);
}

} // namespace

int ScriptedMessageBoxes::unansweredAnswer(int style) {
    const int d = defaultAnswer(style);
    if (d != msg::AnswerRetry) return d;
    const std::vector<int> b = buttonAnswers(style);
    return std::find(b.begin(), b.end(), msg::AnswerCancel) != b.end() ? msg::AnswerCancel
                                                                       : msg::AnswerAbort;
}

int ScriptedMessageBoxes::show(const QString& text, int style, const QString& title) {
    shown.push_back({text, style, title});
    int answer = unansweredAnswer(style);
    if (!answers.empty()) {
        const QueuedAnswer q = answers.front();
        answers.pop_front();
        const std::vector<int> b = buttonAnswers(style);
        if (std::find(b.begin(), b.end(), q.answer) != b.end())
            answer = q.answer;
        else if (refused)
            refused(q, QStringLiteral("the box has no %1 button").arg(answerName(q.answer)));
    }
    if (log_)
        log_->add(QStringLiteral("msgbox title=%1 text=%2 style=%3 answer=%4")
                      .arg(traceText(title), traceText(text), QString::number(style),
                           QString::number(answer)));
    return answer;
}

PrinterDialog::Answer ScriptedPrinterDialog::showPrinter(QWidget*) {
    ++shown;
    int answer = msg::AnswerOk;
    if (!queue_.answers.empty()) {
        const QueuedAnswer q = queue_.answers.front();
        queue_.answers.pop_front();
        if (q.answer == msg::AnswerOk || q.answer == msg::AnswerCancel || q.answer == kFail)
            answer = q.answer;
        else if (queue_.refused)
            queue_.refused(
                q, QStringLiteral("the printer dialog has no %1 answer").arg(answerName(q.answer)));
    }
    if (log_) log_->add(QStringLiteral("dialog kind=printer answer=%1").arg(answerName(answer)));
    if (answer == msg::AnswerCancel) return Answer::Cancel;
    if (answer == kFail) return Answer::Failed;
    return Answer::Ok;
}

} // namespace zorv
