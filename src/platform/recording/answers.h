#pragma once
// Message boxes and the printer set-up dialog answered from a queue, as tests and zorv-script
// answer them: nothing is shown; each box or dialog takes the next queued answer, else its
// default. A box whose default is Retry takes Cancel (or Abort) instead, since a box asking
// again without end could never be left. With a trace, each writes one line:
//
//     msgbox title=".." text=".." style=N answer=N
//     dialog kind=printer answer=OK|Cancel|Fail
#include "platform/forms/message_box.h"
#include "platform/forms/printer.h"
#include "platform/recording/trace_log.h"

#include <deque>
#include <functional>
#include <vector>

namespace zorv {

// Answer numbers as the message boxes give them (msg::AnswerOk ...); a dialog reads OK, Cancel
// and kFail. `line` is the script line that queued it (0: none).
struct QueuedAnswer {
    QueuedAnswer(int a, int l = 0) : answer(a), line(l) {}
    int answer;
    int line;
};
inline constexpr int kFail = -1; // the dialog cannot be shown at all

class ScriptedMessageBoxes : public MessageBoxes {
public:
    explicit ScriptedMessageBoxes(TraceLog* log = nullptr) : log_(log) {}

    struct Shown {
        QString text;
        int style;
        QString title;
    };
    int show(const QString& text, int style, const QString& title) override;
    // The answer a box takes when none is queued.
    static int unansweredAnswer(int style);

    std::vector<Shown> shown;
    std::deque<QueuedAnswer> answers; // shared with the printer dialog
    // Told when a queued answer is one the box has no button for (the box takes its default).
    std::function<void(const QueuedAnswer&, const QString& why)> refused;

private:
    TraceLog* log_;
};

class ScriptedPrinterDialog : public PrinterDialog {
public:
    explicit ScriptedPrinterDialog(ScriptedMessageBoxes& queue, TraceLog* log = nullptr)
        : queue_(queue), log_(log) {}
    Answer showPrinter(QWidget* owner) override;
    int shown = 0;

private:
    ScriptedMessageBoxes& queue_;
    TraceLog* log_;
};

} // namespace zorv
