// Random expressions typed on the calculator's keys: every one ends with a code.
#include "calculator/evaluator.h"
#include "calculator/rewriting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace zorv;

namespace {

bool blank(const std::string& e) {
    return e.find_first_not_of(' ') == std::string::npos;
}

// The expression-building keys, with their implicit multiplication and sign rules.
class Keys {
public:
    explicit Keys(std::uint32_t seed) : random_(seed) {}

    // Mostly what a pupil types (an operand, an operator, an operand ...), with some keys
    // pressed at random, and usually the parentheses closed at the end.
    std::string typeExpression(int keys) {
        std::string e;
        for (int i = 0; i < keys; ++i) {
            const bool operand =
                !e.empty() && std::string("0123456789.)E").find(e.back()) != std::string::npos;
            const std::size_t roll = pick(100);
            const bool unclosed = count(e, '(') > count(e, ')');
            if (roll < 6) {
                press(e, Key(pick(kKeyKinds)));
            } else if (!operand) {
                press(e, roll < 65 ? Key::Digit : roll < 88 ? Key::Multiplying : Key::Minus);
            } else {
                press(e, roll < 40   ? Key::Digit
                         : roll < 70 ? Key::Operator
                         : roll < 82 ? (unclosed ? Key::Close : Key::Operator)
                         : roll < 87 ? Key::Exponent
                         : roll < 94 ? Key::Minus
                                     : Key::Multiplying);
            }
        }
        if (pick(10) < 7)
            for (std::size_t open = count(e, '('), close = count(e, ')'); close < open; ++close)
                e += ")";
        return e;
    }

    // A text of the key characters in any order, keys' rules aside.
    std::string soup(int length) {
        static const std::string alphabet = "0123456789.E+-*/^()  SINCOTALGXPQRVD";
        std::string e;
        for (int i = 0; i < length; ++i)
            e += alphabet[pick(alphabet.size())];
        return e;
    }

    std::size_t pick(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }

private:
    enum class Key { Digit, Exponent, Close, Multiplying, Operator, Minus, Backspace };
    static constexpr std::size_t kKeyKinds = 7;

    static std::size_t count(const std::string& e, char c) {
        return static_cast<std::size_t>(std::count(e.begin(), e.end(), c));
    }

    void press(std::string& e, Key key) {
        static const std::vector<std::string> digits = {"0", "1", "2", "3", "4", "5",
                                                        "6", "7", "8", "9", "."};
        static const std::vector<std::string> exponents = {"E",   "E-12", "E-9", "E-6", "E-3",
                                                           "E+3", "E+6",  "E+9", "E+12"};
        static const std::vector<std::string> multiplying = {
            "(",       "(",    "(",   "sin ", "cos ", "tan ",  "invSIN ", "invCOS ",
            "invTAN ", "log ", "ln ", "exp ", "SQR ", "10 ^ ", "1 / ",    "3.14159265358979"};
        const char last = e.empty() ? '\0' : e.back();
        switch (key) {
        case Key::Digit:
            e += digits[pick(digits.size())];
            break;
        case Key::Exponent:
            e += exponents[pick(exponents.size())];
            break;
        case Key::Close:
            e += ")";
            break;
        case Key::Multiplying:
            if (!e.empty() && last != '(' && last != '-' && last != ' ') e += " * ";
            e += multiplying[pick(multiplying.size())];
            break;
        case Key::Operator: {
            static const char* const ops[] = {" ^ ", " ^ 2", " * ", " / ", "+"};
            std::string op = ops[pick(5)];
            if (op == "+") op = last == 'E' ? "+" : " + ";
            if (!blank(e) || op[1] == '^') e += op;
            break;
        }
        case Key::Minus:
            if (e.empty() || last == '(' || last == ' ' || last == 'E')
                e += "-";
            else if (last == '-')
                e += " -";
            else
                e += " - ";
            break;
        case Key::Backspace:
            backspace(e);
            break;
        }
    }

    static void backspace(std::string& e) {
        if (e.empty()) return;
        if (e.back() != ' ') {
            e.pop_back();
        } else if (e.size() >= 2 &&
                   std::string("*+/-^").find(e[e.size() - 2]) != std::string::npos) {
            e.erase(e.size() >= 3 ? e.size() - 3 : 0);
        } else {
            std::size_t cut = e.find_last_of(" (", e.size() - 2);
            e.erase(cut == std::string::npos ? 0 : cut + 1);
        }
    }

    std::mt19937 random_;
};

void checkEnding(const std::string& typed, std::int16_t angle) {
    std::string text = typed;
    std::int16_t code = -1;
    Evaluer(text, code, angle);
    ASSERT_TRUE(code >= 0 && code <= 3) << "'" << typed << "'";
    // Code 2 exactly when the parentheses do not pair up in number, unless the
    // unwrapping look failed first.
    const bool paired =
        std::count(typed.begin(), typed.end(), '(') == std::count(typed.begin(), typed.end(), ')');
    if (paired) {
        EXPECT_NE(code, 2) << "'" << typed << "'";
    } else {
        EXPECT_TRUE(code == 1 || code == 2) << "'" << typed << "'";
    }
    if (code == 0) {
        // Nothing left to compute and nothing left around the result.
        EXPECT_EQ(text.find(' '), std::string::npos) << "'" << typed << "' gave '" << text << "'";
        EXPECT_EQ(text.find('('), std::string::npos) << "'" << typed << "'";
        for (std::size_t i = 0; i < text.size(); ++i)
            EXPECT_FALSE(functionCodeAt(text, i)) << "'" << typed << "' gave '" << text << "'";
    }
}

} // namespace

TEST(RandomExpressions, TypedOnTheKeysAlwaysEndWithACode) {
    Keys keys(20240601);
    for (int i = 0; i < 3000; ++i) {
        const std::string typed = keys.typeExpression(1 + static_cast<int>(keys.pick(24)));
        checkEnding(typed, static_cast<std::int16_t>(i % 2));
        if (HasFatalFailure()) return;
    }
}

TEST(RandomExpressions, KeyCharactersInAnyOrderAlwaysEndWithACode) {
    Keys keys(77);
    for (int i = 0; i < 3000; ++i) {
        const std::string typed = keys.soup(1 + static_cast<int>(keys.pick(30)));
        checkEnding(typed, static_cast<std::int16_t>(i % 2));
        if (HasFatalFailure()) return;
    }
}
