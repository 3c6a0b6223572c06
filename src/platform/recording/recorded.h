#pragma once
// The recording side of the small services: each does nothing outward, keeps what was asked
// of it for tests, and with a trace writes one line per outward effect:
//
//     beep
//     start program="NAME"             (NAME as it stands in the program folder)
//     start program="NAME" failed=1    (missing or not executable: no task)
//     activate program="NAME"
//     quit title=".."
//     help file="program/ZORV.hlp"
//     page number=N
//     open window=NAME
//     close window=NAME
//     popup window=menuflot items=["..", ".."]
//     sound start rate=N channels=N
//     sound stop
#include "platform/forms/beep.h"
#include "platform/forms/screen.h"
#include "platform/media/sound_output.h"
#include "platform/recording/trace_log.h"
#include "platform/system/drives.h"
#include "platform/system/file_dates.h"
#include "platform/system/help_viewer.h"
#include "platform/system/processes.h"
#include "platform/system/program_end.h"
#include "platform/system/window_walk.h"
#include "platform/window_watch.h"

#include <QDate>

#include <functional>
#include <optional>
#include <vector>

namespace zorv {

// A screen of a given size in pixels.
class FixedScreen : public Screen {
public:
    FixedScreen(int widthPixels, int heightPixels, double twipsPerPixel = 15)
        : w_(widthPixels), h_(heightPixels), t_(twipsPerPixel) {}
    double twipsPerPixelX() const override { return t_; }
    double twipsPerPixelY() const override { return t_; }
    double width() const override { return w_ * t_; }
    double height() const override { return h_ * t_; }

private:
    int w_, h_;
    double t_;
};

// The end of the program: recorded, then the caller is unwound with ProgramEnded, unless
// `onEnd` takes over (zorv-script ends its run there).
class ProgramEnded {
public:
    int status;
};

class RecordedEnd : public ProgramEnd {
public:
    void end(int status) override;
    std::vector<int> statuses;
    std::function<void(int)> onEnd;
};

class CountedBeep : public SystemBeep {
public:
    explicit CountedBeep(TraceLog* log = nullptr) : log_(log) {}
    void beep() override;
    int count = 0;

private:
    TraceLog* log_;
};

// The video's sound is not played: the device takes no samples, and its start and stop are
// lines.
class RecordedSound : public SoundOutput {
public:
    explicit RecordedSound(TraceLog* log = nullptr) : log_(log) {}
    bool start(int sampleRate, int channels) override;
    qint64 bytesFree() const override { return 0; }
    void write(const QByteArray&) override {}
    void stop() override;
    int starts = 0;

private:
    TraceLog* log_;
};

// A drive table given once; it can be changed between scans.
class FixedDrives : public DriveSource {
public:
    explicit FixedDrives(DriveTable t = {}) : table_(std::move(t)) {}
    DriveTable table() override { return table_; }
    DriveTable& edit() { return table_; }

private:
    DriveTable table_;
};

// Programs are not started: a start of a file of the program folder that exists and is
// executable gives the next task id (1, 2, 3, ...), and the task runs until ended() says so.
class RecordedProcesses : public Processes {
public:
    RecordedProcesses(QString programFolder, TraceLog* log = nullptr)
        : folder_(std::move(programFolder)), log_(log) {}

    std::int32_t start(const QString& name, Show show) override;
    void activate(std::int32_t task) override;

    // Every running task of the program `name` (as the start line wrote it) has ended;
    // returns how many.
    int ended(const QString& name);

    struct Task {
        std::int32_t id;
        QString name;
        Show show;
        bool running;
    };
    std::vector<Task> tasks;

private:
    QString folder_;
    TraceLog* log_;
};

// The top-level windows of other programs: those appear() added, the last one on top.
class RecordedWindows : public WindowWalk {
public:
    explicit RecordedWindows(TraceLog* log = nullptr) : log_(log) {}
    void appear(const QString& title);
    std::vector<Window> windows() override;
    void postQuit(std::uint64_t id) override;

    std::vector<Window> shown; // in the order they appeared
    std::vector<QString> quitRequests;

private:
    TraceLog* log_;
};

// An existing file's date is its time of last change, which tests set; or, once a day is
// given, every existing file was created on that day.
class RecordedFileDates : public FileDates {
public:
    QDateTime created(const QString& path) const override;
    void setDay(QDate day) { day_ = day; }

private:
    std::optional<QDate> day_;
};

class RecordedHelp : public HelpViewer {
public:
    // `readable` writes a path as the trace shows it.
    RecordedHelp(TraceLog* log, std::function<QString(const QString&)> readable)
        : log_(log), readable_(std::move(readable)) {}
    void open(const QString& path) override;
    std::vector<QString> opened;

private:
    TraceLog* log_;
    std::function<QString(const QString&)> readable_;
};

class RecordedWatch : public WindowWatch {
public:
    explicit RecordedWatch(TraceLog* log = nullptr) : log_(log) {}
    void modalShown(Form& window) override;
    void modalClosed(const QString& name, bool waited) override;
    void popupShown(PopupMenu& menu, const QStringList& entries) override;
    void pageShown(const QString& number) override;
    std::vector<QString> pages;
    QStringList opened, closed; // window names

private:
    TraceLog* log_;
};

// A path as traces write it: "program/..." inside the program folder, "L:/..." inside the
// root of drive L, otherwise as it stands.
QString readablePath(const QString& path, const QString& programFolder, const DriveTable& drives);

} // namespace zorv
