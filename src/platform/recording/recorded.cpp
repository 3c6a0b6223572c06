#include "recorded.h"

#include "platform/forms/form.h"
#include "platform/forms/popup_menu.h"
#include "platform/system/caseless_name.h"

#include <QFileInfo>

namespace zorv {

void RecordedEnd::end(int status) {
    statuses.push_back(status);
    if (onEnd) onEnd(status);
    throw ProgramEnded{status};
}

void CountedBeep::beep() {
    ++count;
    if (log_) log_->add(QStringLiteral("beep"));
}

bool RecordedSound::start(int sampleRate, int channels) {
    ++starts;
    if (log_)
        log_->add(QStringLiteral("sound start rate=%1 channels=%2").arg(sampleRate).arg(channels));
    return true;
}

void RecordedSound::stop() {
    if (log_) log_->add(QStringLiteral("sound stop"));
}

std::int32_t RecordedProcesses::start(const QString& name, Show show) {
    QString path;
    if (!name.contains(u'/') && !name.contains(u'\\'))
        path = entryIgnoringCase(folder_, name, EntryKind::File);
    const bool ok = !path.isEmpty() && QFileInfo(path).isExecutable();
    const QString shownName = ok ? QFileInfo(path).fileName() : name;
    if (log_)
        log_->add(QStringLiteral("start program=%1%2")
                      .arg(traceText(shownName), ok ? QString() : QStringLiteral(" failed=1")));
    if (!ok) return 0;
    std::int32_t id = 1;
    for (const Task& t : tasks)
        id = std::max(id, t.id + 1);
    tasks.push_back({id, shownName, show, true});
    return id;
}

void RecordedProcesses::activate(std::int32_t task) {
    for (const Task& t : tasks)
        if (t.id == task && t.running) {
            if (log_) log_->add(QStringLiteral("activate program=%1").arg(traceText(t.name)));
            return;
        }
}

int RecordedProcesses::ended(const QString& name) {
    int n = 0;
    for (Task& t : tasks)
        if (t.running && t.name.compare(name, Qt::CaseInsensitive) == 0) {
            t.running = false;
            ++n;
        }
    return n;
}

void RecordedWindows::appear(const QString& title) {
    shown.push_back({static_cast<std::uint64_t>(shown.size() + 1), title});
}

std::vector<WindowWalk::Window> RecordedWindows::windows() {
    return {shown.rbegin(), shown.rend()};
}

void RecordedWindows::postQuit(std::uint64_t id) {
    for (const Window& w : shown)
        if (w.id == id) {
            quitRequests.push_back(w.title);
            if (log_) log_->add(QStringLiteral("quit title=%1").arg(traceText(w.title)));
        }
}

QDateTime RecordedFileDates::created(const QString& path) const {
    const QFileInfo file(path);
    if (!file.exists()) return {};
    if (day_) return QDateTime(*day_, QTime(0, 0));
    return file.lastModified();
}

void RecordedHelp::open(const QString& path) {
    opened.push_back(path);
    if (log_)
        log_->add(
            QStringLiteral("help file=%1").arg(traceText(readable_ ? readable_(path) : path)));
}

void RecordedWatch::modalShown(Form& window) {
    opened << window.objectName();
    if (log_) log_->add(QStringLiteral("open window=%1").arg(window.objectName()));
}

void RecordedWatch::modalClosed(const QString& name, bool) {
    closed << name;
    if (log_) log_->add(QStringLiteral("close window=%1").arg(name));
}

void RecordedWatch::popupShown(PopupMenu& menu, const QStringList& entries) {
    QStringList items;
    for (const QString& e : entries)
        items << traceText(e);
    if (log_)
        log_->add(QStringLiteral("popup window=%1 items=[%2]")
                      .arg(menu.windowName(), items.join(QLatin1Char(','))));
}

void RecordedWatch::pageShown(const QString& number) {
    pages.push_back(number);
    if (log_) log_->add(QStringLiteral("page number=%1").arg(number));
}

QString readablePath(const QString& path, const QString& programFolder, const DriveTable& drives) {
    if (!programFolder.isEmpty() && path.startsWith(programFolder))
        return QStringLiteral("program/") + path.mid(programFolder.size());
    for (char letter = 'Z'; letter >= 'A'; --letter) {
        QString root = drives.root(letter);
        if (root.isEmpty()) continue;
        if (!root.endsWith(u'/')) root += u'/';
        if (path.startsWith(root))
            return QStringLiteral("%1:/").arg(QChar(letter)) + path.mid(root.size());
    }
    return path;
}

} // namespace zorv
