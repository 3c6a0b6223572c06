#include "calculator_model.h"

#include "evaluator.h"
#include "number_text.h"
#include "rewriting.h"

#include <cmath>
#include <cstring>

namespace zorv {

double Memoire = 0;

namespace {

bool isBlank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

const char* plainText(Key key) {
    switch (key) {
    case Key::B0:
        return "0";
    case Key::B1:
        return "1";
    case Key::B2:
        return "2";
    case Key::B3:
        return "3";
    case Key::B4:
        return "4";
    case Key::B5:
        return "5";
    case Key::B6:
        return "6";
    case Key::B7:
        return "7";
    case Key::B8:
        return "8";
    case Key::B9:
        return "9";
    case Key::Bpoint:
        return ".";
    case Key::bpf:
        return ")";
    case Key::BtoEXP:
        return "E";
    case Key::pico:
        return "E-12";
    case Key::nano:
        return "E-9";
    case Key::micro:
        return "E-6";
    case Key::mil:
        return "E-3";
    case Key::kilo:
        return "E+3";
    case Key::mega:
        return "E+6";
    case Key::giga:
        return "E+9";
    case Key::tera:
        return "E+12";
    default:
        return nullptr;
    }
}

// The keys that first put " * " after a number or a closing parenthesis.
const char* productText(Key key) {
    switch (key) {
    case Key::Bpo:
        return "(";
    case Key::bsin:
        return "sin ";
    case Key::Bcos:
        return "cos ";
    case Key::Btan:
        return "tan ";
    case Key::invsin:
        return "invSIN ";
    case Key::invcos:
        return "invCOS ";
    case Key::Btoncommande3:
        return "invTAN ";
    case Key::Blog:
        return "log ";
    case Key::Bln:
        return "ln ";
    case Key::Bexp:
        return "exp ";
    case Key::racine:
        return "SQR ";
    case Key::B10x:
        return "10 ^ ";
    case Key::Command5:
        return "1 / ";
    default:
        return nullptr;
    }
}

const char* messageFor(std::int16_t code) {
    switch (code) {
    case 2:
        return messages::Parentheses;
    case 3:
        return messages::Operators;
    default:
        return messages::Impossible;
    }
}

} // namespace

CalculatorModel::CalculatorModel(CalculatorView* view, double& memoire)
    : view_(view), memoire_(memoire) {}

void CalculatorModel::load() {
    Expression.clear();
    display_.clear();
    radians_ = false;
    scientific_ = false;
}

void CalculatorModel::show(const std::string& text) {
    if (text == display_) return;
    display_ = text;
    if (view_) view_->displayChanged(display_);
}

void CalculatorModel::press(Key key) {
    if (const char* text = plainText(key)) {
        append(text);
        showExpression();
        return;
    }
    if (const char* text = productText(key)) {
        appendAfterProduct(text);
        return;
    }
    switch (key) {
    case Key::pi:
        appendAfterProduct(writeNumberTrimmed(4 * std::atan(1.0)));
        break;
    case Key::puissance:
    case Key::btcarre:
        continueAnswer(key == Key::puissance ? " ^ " : " ^ 2");
        break;
    case Key::multip:
    case Key::div:
    case Key::plus:
        // Nothing at all to go on from: the key is dead.
        if (trimBlanks(display_).empty()) return;
        if (key != Key::plus) {
            continueAnswer(key == Key::multip ? " * " : " / ");
        } else {
            if (isBlank(Expression)) appendAnswer();
            // After an exponent letter the "+" is the exponent's sign.
            continueAnswer(!Expression.empty() && Expression.back() == 'E' ? "+" : " + ");
        }
        break;
    case Key::moins:
        minus();
        break;
    case Key::ANS:
        appendAnswer();
        showExpression();
        break;
    case Key::RAZ:
        Expression.clear();
        show({});
        break;
    case Key::EFFACE:
        erase();
        break;
    case Key::EXE:
        calculate();
        break;
    case Key::Command1:
    case Key::Command2:
        memoryAdd(key == Key::Command1 ? 1 : -1);
        break;
    case Key::Command3:
        Expression += scientific_ ? writeScientific(memoire_) : writeNumberTrimmed(memoire_);
        showExpression();
        break;
    case Key::Command4:
        memoire_ = 0;
        if (view_) view_->focusDisplay();
        break;
    default:
        break;
    }
}

bool CalculatorModel::type(char32_t c) {
    if (c >= '0' && c <= '9') {
        press(static_cast<Key>(static_cast<int>(Key::B0) + static_cast<int>(c - '0')));
        return true;
    }
    Key key;
    switch (c) {
    case '.':
        key = Key::Bpoint;
        break;
    case 'e':
    case 'E':
    case 'd':
    case 'D':
        key = Key::BtoEXP;
        break;
    case '(':
        key = Key::Bpo;
        break;
    case ')':
        key = Key::bpf;
        break;
    case '*':
        key = Key::multip;
        break;
    case '/':
        key = Key::div;
        break;
    case '+':
        key = Key::plus;
        break;
    case '-':
        key = Key::moins;
        break;
    case '^':
        key = Key::puissance;
        break;
    case 8:
        key = Key::EFFACE;
        break;
    case 13:
        key = Key::EXE;
        break;
    default:
        return false;
    }
    press(key);
    return true;
}

void CalculatorModel::chooseScientific(bool scientific) {
    scientific_ = scientific;
    if (!Expression.empty()) return; // an expression is being typed: only the mode changes
    try {
        Expression = resultText(readNumber(DerniereReponse));
    } catch (const NumberRangeError&) {
        return; // a last answer at the very edge of the range, written rounded beyond it
    }
    showExpression();
    Expression.clear();
}

void CalculatorModel::appendAfterProduct(const std::string& text) {
    if (!Expression.empty() && std::strchr("(- ", Expression.back()) == nullptr)
        Expression += " * ";
    Expression += text;
    showExpression();
}

void CalculatorModel::appendAnswer() {
    if (CodeErreur == 0) Expression += trimBlanks(DerniereReponse);
}

void CalculatorModel::continueAnswer(const char* text) {
    if (isBlank(Expression)) appendAnswer();
    append(text);
    showExpression();
}

void CalculatorModel::minus() {
    const char last = Expression.empty() ? ' ' : Expression.back();
    if (last == '(' || last == ' ' || last == 'E')
        append("-"); // a sign
    else if (last == '-')
        append(" -"); // a second sign after a sign
    else
        append(" - ");
    showExpression();
}

void CalculatorModel::erase() {
    std::string& e = Expression;
    if (e.empty()) return;
    const std::size_t n = e.size();
    if (e.back() != ' ') {
        e.pop_back();
    } else if (n >= 2 && std::strchr("*+/-^", e[n - 2]) != nullptr) {
        // A whole operator with its blanks; a lone sign and its blank ('- ') goes entirely.
        if (n < 3)
            e.clear();
        else
            e.erase(n - 3);
    } else {
        // A function word ("sin ", "invCOS "): back to the blank or "(" before it.
        const std::size_t stop = n >= 2 ? e.find_last_of(" (", n - 2) : std::string::npos;
        if (stop == std::string::npos)
            e.clear();
        else
            e.erase(stop + 1);
    }
    showExpression();
}

void CalculatorModel::calculate() {
    CodeErreur = 0;
    std::string working = Expression;
    const std::string typed = Expression;
    Expression = messages::Busy;
    showExpression();
    Evaluer(working, CodeErreur, radians_ ? 1 : 0);
    if (CodeErreur == 0) {
        try {
            Expression = resultText(readNumber(working));
        } catch (const NumberRangeError&) {
            // A lone number beyond the range ('1E400') is an error like the others, so that
            // nothing of the message ever enters the next expression.
            CodeErreur = 1;
            Expression = messages::Overflow;
        }
    } else {
        Expression = messageFor(CodeErreur);
    }
    if (CodeErreur != 0 && view_) view_->beep();
    showExpression();
    DerniereReponse = Expression;
    Expression = CodeErreur != 0 ? typed : std::string();
}

void CalculatorModel::memoryAdd(double sign) {
    // A number or a sum beyond the double range leaves the memory as it was.
    try {
        const double sum = memoire_ + sign * readNumber(display_);
        if (std::isfinite(sum)) memoire_ = sum;
    } catch (const NumberRangeError&) {
    }
    if (view_) view_->focusDisplay();
}

std::string CalculatorModel::resultText(double value) const {
    return scientific_ ? writeScientific(value) : writeNumber(value);
}

} // namespace zorv
