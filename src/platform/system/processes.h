#pragma once
// The separate programs of the program folder (simulation modules, clean-up, installer,
// updater): starting one as a process of its own, and bringing its task to the front.
#include <QString>

#include <cstdint>

namespace zorv {

class Processes {
public:
    enum class Show { Normal, Maximised }; // its window shown so, and given the focus

    virtual ~Processes() = default;
    // Starts the program file `name` of the program folder, with no arguments, without waiting
    // for it. Returns its task id, 0 when it could not be started (missing, not executable).
    virtual std::int32_t start(const QString& name, Show show) = 0;
    // Brings the task's window to the front and gives it the focus; nothing when the task
    // does not exist (0, or a program that has ended).
    virtual void activate(std::int32_t task) = 0;
};

class DesktopWindows;

// Programs started directly (no shell, no argument), their process ids as task ids. The
// task's window is looked for among the desktop's top-level windows.
class ProgramStarter : public Processes {
public:
    ProgramStarter(QString programFolder, DesktopWindows& desktop);
    std::int32_t start(const QString& name, Show show) override;
    void activate(std::int32_t task) override;

private:
    QString folder_;
    DesktopWindows& desktop_;
};

} // namespace zorv
