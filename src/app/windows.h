#pragma once
// The program's windows as the program makes them: the main window, and the opener through
// which it (and the test window) opens the windows of the other subsystems. Each window is
// made on first use, shown modally over its owner and made anew after it was unloaded. The
// program and zorv-script both start the program through here.
#include "calculator/calculator_model.h"
#include "common/window_opener.h"
#include "platform/forms/form.h"
#include "platform/services.h"
#include "selftest/exo.h"
#include "viewer/coordon.h"

#include <memory>

namespace zorv {

class Machine;
class Maj2001;
class Multim;
class bondec;

class Windows : public WindowOpener {
public:
    explicit Windows(Services services);
    ~Windows() override;

    // The main window, made on the first call.
    Multim& main();
    // The start-up: the main window's load handler and its first activation. A refused start
    // ends the program through the services. When the main window is unloaded, the program
    // ends with status 0.
    void start();
    // What the start-up can begin before the application object and the window system
    // exist: reading the course table of that program folder.
    static void startEarly(const QString& programFolder);

    void openTest() override;
    void openCalculator(CalculatorFrom from) override;
    void openSearch() override;
    void openOrderForm() override;
    void openUpdate() override;

private:
    Services services_;
    std::unique_ptr<Multim> main_;
    FormInstance<Maj2001> maj2001_;
    // The calculator's fields outlive its window.
    CalculatorModel calculator_;
    FormInstance<Machine> machine_;
    FormInstance<Coordon> search_; // destroyed before the main window it reads
    FormInstance<bondec> bondec_;
    FormInstance<Exo> exo_; // destroyed before the main window it takes the place of
};

} // namespace zorv
