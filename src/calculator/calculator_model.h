#pragma once
// What the calculator window does with its keys, apart from the widgets: the expression being
// typed, the display's text, the last answer and its error code, the memory register, the
// angle unit and the display mode. The window shows what this tells it and hands it every key.
#include "keys.h"

#include <cstdint>
#include <string>

namespace zorv {

// The memory register: 0 when the program starts, kept for the whole run.
extern double Memoire;

// What the key logic asks of the window.
class CalculatorView {
public:
    virtual ~CalculatorView() = default;
    // The display's text changed: show it, give the display the focus with the caret at its
    // end and repaint it at once (the busy text must be seen during a long evaluation).
    virtual void displayChanged(const std::string& text) = 0;
    virtual void focusDisplay() = 0;
    virtual void beep() = 0;
};

// The display's texts (UTF-8).
namespace messages {
inline constexpr const char* Busy = "    Patience... Calculs en cours.     ";
inline constexpr const char* Impossible = "Calcul impossible";
inline constexpr const char* Parentheses = "Erreur saisie: revoir les parenthèses";
inline constexpr const char* Operators = "Erreur saisie: incompréhension sur opérateurs: ^ * / + -";
inline constexpr const char* Overflow = "Dépassement de capacité";
} // namespace messages

class CalculatorModel {
public:
    // The memory register is the program's own unless a test gives another.
    explicit CalculatorModel(CalculatorView* view = nullptr, double& memoire = Memoire);

    // The window that shows the calculator, while it is loaded (nullptr: none).
    void setView(CalculatorView* view) { view_ = view; }
    CalculatorView* view() const { return view_; }

    // The window is loaded: no expression, an empty display, degrees, standard display. The
    // last answer, its code and the memory keep what earlier use left.
    void load();

    void press(Key key);

    // A character typed while the display has the focus ("0"-"9", ".", "e", "E", "d", "D",
    // "(", ")", "*", "/", "+", "-", "^", 8 Backspace, 13 Enter); anything else does nothing.
    // Returns false for a character the calculator ignores.
    bool type(char32_t character);

    // The option buttons. The angle unit only matters to EXE; a display-mode click re-shows
    // the last answer when no expression is being typed.
    void chooseRadians(bool radians) { radians_ = radians; }
    void chooseScientific(bool scientific);

    bool radians() const { return radians_; }
    bool scientific() const { return scientific_; }
    const std::string& display() const { return display_; }

    // The window's fields, kept for the whole run across closing and reopening (only
    // Expression is emptied at each load).
    std::string Expression;
    std::string DerniereReponse;
    std::int16_t CodeErreur = 0;

private:
    void show(const std::string& text);
    void showExpression() { show(Expression); }
    void append(const char* text) { Expression += text; }
    void appendAfterProduct(const std::string& text);
    void appendAnswer();
    void continueAnswer(const char* text);
    void minus();
    void erase();
    void calculate();
    void memoryAdd(double sign);
    std::string resultText(double value) const;

    CalculatorView* view_;
    double& memoire_;
    std::string display_;
    bool radians_ = false;
    bool scientific_ = false;
};

} // namespace zorv
