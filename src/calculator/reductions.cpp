#include "reductions.h"

#include "function_values.h"
#include "number_text.h"

#include "common/resume.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace zorv {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

char charAt(const std::string& text, std::size_t i) {
    return i < text.size() ? text[i] : '\0';
}

// A function can be computed once its argument starts as a number: a digit, a ".", or a
// "-" followed by one of those. A "-" before anything else ('SIN -COS 60', 'SIN -(1 + 2)',
// 'SIN -') waits until what follows has become a number, instead of reading as 0.
bool argumentIsNumber(const std::string& text, std::size_t i) {
    char first = charAt(text, i);
    if (isDigit(first) || first == '.') return true;
    char second = charAt(text, i + 1);
    return first == '-' && (isDigit(second) || second == '.');
}

double applyOperator(char op, double a, double b) {
    double value = 0;
    switch (op) {
    case '^':
        value = std::pow(a, b);
        break;
    case '/':
        if (b == 0) throw StepError("division by zero");
        value = a / b;
        break;
    case '*':
        value = a * b;
        break;
    case '-':
        value = a - b;
        break;
    default:
        value = a + b;
        break;
    }
    // Overflow, zero to a negative power, a negative base with a fractional exponent.
    if (!std::isfinite(value)) throw StepError("value out of range");
    return value;
}

// One application of the operator whose leading blank is at index i (i >= 2).
void applyAt(std::string& text, std::size_t i, char op) {
    // Left operand: after the nearest blank at or before i - 2, up to the blank at i (so a
    // blank doubling the operator's own stays with the operand, where reading skips it).
    std::size_t start = text.rfind(' ', i - 2);
    start = start == std::string::npos ? 0 : start + 1;
    // Right operand: from i + 3 up to the next blank after it, which stays.
    std::size_t end = text.find(' ', i + 4);
    if (end == std::string::npos) throw StepError("operator without right operand");
    double a = readNumber(std::string_view(text).substr(start, i - start));
    double b = readNumber(std::string_view(text).substr(i + 3, end - (i + 3)));
    text.replace(start, end - start, writeNumberTrimmed(applyOperator(op, a, b)));
}

// The order in which the operators are applied: 0 for "^" to 4 for "+"; -1 for others.
int operatorRank(char c) {
    switch (c) {
    case '^':
        return 0;
    case '/':
        return 1;
    case '*':
        return 2;
    case '-':
        return 3;
    case '+':
        return 4;
    default:
        return -1;
    }
}

bool operatorAt(const std::string& text, std::size_t i, char op) {
    return i + 2 < text.size() && text[i] == ' ' && text[i + 1] == op && text[i + 2] == ' ';
}

} // namespace

void CalculerFonctions(std::string& expression, std::int16_t angle, Counts& counts) {
    // 1-based positions as the scan is defined: p starts at 2 and runs while p < length.
    std::size_t p = 1;
    do {
        ++p;
        const std::size_t i = p - 1;
        if (!functionCodeAt(expression, i) || !argumentIsNumber(expression, i + 4)) continue;
        const std::size_t argument = i + 4;
        const std::size_t end = expression.find_first_of(") ", argument + 1);
        if (end == std::string::npos) throw StepError("function argument without end");
        const std::size_t length = end - argument;
        double v = readNumber(std::string_view(expression).substr(argument, length));
        double value = functionValue(std::string_view(expression).substr(i, 3), v, angle);
        expression.replace(i, 4 + length, writeNumberTrimmed(value));
        --counts.NbFonctions;
        p = 1;
    } while (p < expression.size() && counts.NbFonctions > 0);
}

void CalculerParentheses(std::string& expression, Counts& counts) {
    do {
        const std::size_t open = expression.rfind('(');
        if (open == std::string::npos) return;
        const std::size_t close = expression.find(')', open);
        if (close == std::string::npos) throw StepError("parenthesis not closed");
        std::string content = expression.substr(open + 1, close - open - 1);
        // A letter from F to Y belongs to a function code (the exponent letters D and E do
        // not count): the group waits until its functions are computed.
        for (char c : content)
            if (c >= 'F' && c <= 'Y') return;
        SimplifierExpression(content);
        CalculerOperateurs(content, counts);
        expression.replace(open, close - open + 1, content);
        --counts.NbParentheses;
        SimplifierExpression(expression);
    } while (counts.NbParentheses > 0);
}

void CalculerOperateurs(std::string& expression, Counts& counts) {
    SimplifierExpression(expression);
    // Sweeps for " ^ ", then " / ", " * ", " - ", " + ", each from index 2, apply the first
    // occurrence found and start again from " ^ ": each application is the leftmost
    // occurrence of the first operator of that order present, found here in one scan.
    if (counts.NbOperateurs < 1) {
        // The first sweep returns after its first position.
        if (operatorAt(expression, 2, '^')) {
            applyAt(expression, 2, '^');
            --counts.NbOperateurs;
        }
        return;
    }
    static constexpr char order[] = {'^', '/', '*', '-', '+'};
    for (;;) {
        std::size_t first[sizeof order];
        std::fill(std::begin(first), std::end(first), std::string::npos);
        const char* text = expression.data();
        for (std::size_t i = 2; i + 2 < expression.size(); ++i) {
            if (text[i] != ' ' || text[i + 2] != ' ') continue;
            const int rank = operatorRank(text[i + 1]);
            if (rank < 0) continue;
            if (first[rank] == std::string::npos) first[rank] = i;
            if (rank == 0) break; // nothing goes before the leftmost " ^ "
        }
        const std::size_t* found =
            std::find_if(std::begin(first), std::end(first),
                         [](std::size_t i) { return i != std::string::npos; });
        if (found == std::end(first)) return;
        applyAt(expression, *found, order[found - std::begin(first)]);
        --counts.NbOperateurs;
        if (counts.NbOperateurs < 1) return;
    }
}

} // namespace zorv
