#include "driver.h"

#include "common/resume.h"
#include "platform/forms/form.h"
#include "platform/forms/popup_menu.h"
#include "platform/recording/recording_services.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <string>

namespace zorv::script {

namespace {

const QEvent::Type kStep = static_cast<QEvent::Type>(QEvent::registerEventType());

// How long the end of a run waits for its windows to be on screen (a real display shows them
// a little after they are shown): checks 5 ms apart, so that the run ends as soon as they
// are, for 10 s at most.
constexpr int kPaintChecks = 2000;
constexpr int kPaintCheckMs = 5;

} // namespace

Driver::Driver(RecordingServices& services, Setup setup, std::istream& script, std::FILE* out)
    : services_(services), setup_(std::move(setup)), script_(script), out_(out), frames_(1) {}

Driver::~Driver() = default;

int Driver::run() {
    postStep();
    return QCoreApplication::exec();
}

void Driver::postStep() {
    // One step pending at a time, behind everything already posted.
    QCoreApplication::removePostedEvents(this, kStep);
    QCoreApplication::postEvent(this, new QEvent(kStep), Qt::LowEventPriority);
}

bool Driver::event(QEvent* e) {
    if (e->type() != kStep) return QObject::event(e);
    step();
    return true;
}

void Driver::step() {
    if (finished_) return;
    // A handler that gives the event loop a turn inside its own work: the command that runs
    // it has not returned; the next step is posted when it has.
    if (frames_.back().busy) return;
    const std::size_t depth = frames_.size();
    frames_.back().busy = true;
    // What is pending runs first, so that one command's lines come before the next command.
    QCoreApplication::processEvents();
    const bool more = act();
    if (frames_.size() >= depth) frames_[depth - 1].busy = false;
    flush();
    if (more) postStep();
}

bool Driver::act() {
    if (!started_) {
        started_ = true;
        if (setup_.start) setup_.start();
        return true;
    }
    if (waitUntil_) {
        if (services_.clock.fireNext(*waitUntil_)) return true;
        services_.clock.advanceTo(*waitUntil_);
        waitUntil_.reset();
        return true;
    }
    std::string raw;
    if (!std::getline(script_, raw)) {
        finish();
        return false;
    }
    ++line_;
    QString line = QString::fromUtf8(raw);
    if (line.endsWith(u'\r')) line.chop(1);
    if (line.trimmed().isEmpty() || line.startsWith(u'#')) return true; // blank or comment
    try {
        execute(line);
    } catch (const ScriptError& e) {
        error(line_, e.text);
    } catch (const StepError& e) {
        error(line_, QString::fromUtf8(e.what()));
    }
    return true;
}

void Driver::write(const QString& line) {
    services_.log.add(line);
}

void Driver::error(int line, const QString& text) {
    ++errors_;
    write(QStringLiteral("error line=%1 text=%2").arg(line).arg(traceText(text)));
}

void Driver::waitFor(std::int64_t ms) {
    waitUntil_ = services_.clock.now() + ms;
}

void Driver::flush() {
    for (const QString& l : services_.log.lines()) {
        const QByteArray bytes = l.toUtf8();
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), out_);
        std::fputc('\n', out_);
    }
    services_.log.clear();
    std::fflush(out_);
}

void Driver::programEnded(int code) {
    write(QStringLiteral("end code=%1").arg(code));
    flush();
    std::_Exit(errors_ ? 2 : 0);
}

bool Driver::allPainted() const {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || !dynamic_cast<Form*>(w)) continue;
        const QWindow* handle = w->windowHandle();
        if (handle && !handle->isExposed()) return false;
    }
    return true;
}

void Driver::finish() {
    flush();
    if (frames_.size() > 1) {
        // The script ends while a window is modal: the run ends there.
        std::fflush(out_);
        std::_Exit(errors_ ? 2 : 0);
    }
    // A window is painted as it comes on screen: wait until every one shown is there.
    if (!allPainted() && paintWaits_ < kPaintChecks) {
        ++paintWaits_;
        QTimer::singleShot(kPaintCheckMs, this, [this] { finish(); });
        return;
    }
    QCoreApplication::processEvents();
    flush();
    finished_ = true;
    QCoreApplication::exit(errors_ ? 2 : 0);
}

Form* Driver::frontWindow() const {
    const Frame& top = frames_.back();
    if (top.popup) return nullptr;
    if (top.window) return top.window;
    return setup_.home ? setup_.home() : nullptr;
}

Form* Driver::namingWindow() const {
    for (auto f = frames_.rbegin(); f != frames_.rend(); ++f)
        if (f->window) return f->window;
    return setup_.home ? setup_.home() : nullptr;
}

PopupMenu* Driver::frontPopup() const {
    return frames_.back().popup;
}

void Driver::modalWaiting(Form& window) {
    Frame f;
    f.window = &window;
    frames_.push_back(f);
    postStep();
}

void Driver::modalClosed(const QString&, bool waited) {
    if (waited && frames_.size() > 1) frames_.pop_back();
}

void Driver::popupShown(PopupMenu& menu, const QStringList&) {
    Frame f;
    f.popup = &menu;
    frames_.push_back(f);
    postStep();
}

void Driver::popupClosed(PopupMenu&) {
    if (frames_.size() > 1) frames_.pop_back();
}

} // namespace zorv::script
