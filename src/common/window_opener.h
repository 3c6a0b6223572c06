#pragma once
// Opening the windows that belong to other subsystems, for the windows that ask for them: the
// main window (the test, the calculator, the search window, the order form, the update
// window) and the test window (the calculator). The program's opener (app/) makes each window
// on first use and shows it modally over its owner; each call returns once the window has
// closed. Tests give a recording one.
namespace zorv {

class WindowOpener {
public:
    // Which window opened the calculator: it stands at a different place for each.
    enum class CalculatorFrom { MainWindow, TestWindow };

    virtual ~WindowOpener() = default;
    virtual void openTest() = 0;                          // exo, the test in NumTest
    virtual void openCalculator(CalculatorFrom from) = 0; // Machine
    virtual void openSearch() = 0;                        // coordon
    virtual void openOrderForm() = 0;                     // bondec
    virtual void openUpdate() = 0;                        // maj2001
};

} // namespace zorv
