#pragma once
// The calculator window `Machine`, "Machine à calculer": the display `z1`, the two frames of
// options and the keys of the key table, over the key logic of CalculatorModel. The window is
// loaded when it is made (Form_Load runs from the constructor). Its fields (`Expression`,
// `DerniereReponse`, `CodeErreur`) are the model's, which outlives the window: closing the
// window unloads it, and only what Form_Load resets is lost.
#include "calculator_model.h"

#include "common/window_opener.h"
#include "platform/forms/form.h"
#include "platform/forms/text_box.h"

#include <array>
#include <vector>

namespace zorv {

class CommandButton;
class Frame;
class OptionButton;

// The display: read-only; every key typed into it goes through the calculator's keyboard map.
class CalculatorDisplay : public TextBox {
    Q_OBJECT
public:
    explicit CalculatorDisplay(CalculatorModel& model, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CalculatorModel& model_;
};

class Machine : public Form, private CalculatorView {
    Q_OBJECT
public:
    Machine(Services services, CalculatorModel& model);
    ~Machine() override;

    // No expression, an empty display, "Degrés" and "Standard".
    void Form_Load();

    // Places the window as its openers do, 1800 twips below the main window's top: 240 twips
    // right of the main window's left edge when the main window opens it; from the test
    // window, at the main window's width less this window's width less 240 twips, counted
    // from the screen's left edge (near the right side of a main window at the screen's left).
    void placeOver(const Form& main, WindowOpener::CalculatorFrom from);

    CalculatorModel& model() { return model_; }
    CommandButton* key(Key key) const { return keys_[static_cast<std::size_t>(key)]; }

    // Form: the fields Expression, DerniereReponse and CodeErreur.
    std::optional<PropertyValue> field(const QString& name) const override;

    CalculatorDisplay* z1 = nullptr;
    QWidget* Picture1 = nullptr;
    Frame* Frame2 = nullptr;
    Frame* Frame3 = nullptr;
    std::array<OptionButton*, 2> angle{}; // 0 "Degrés", 1 "Radians"
    std::array<OptionButton*, 2> C{};     // 0 "Scientifique", 1 "Standard"

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void displayChanged(const std::string& text) override;
    void focusDisplay() override;
    void beep() override;

    void createOptions();
    void createKeys();

    CalculatorModel& model_;
    std::vector<CommandButton*> keys_;
};

} // namespace zorv
