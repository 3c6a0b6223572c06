#include "calculator/calculator_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace zorv;

namespace {

// What the window would have seen.
struct RecordingView : CalculatorView {
    void displayChanged(const std::string& text) override { shown.push_back(text); }
    void focusDisplay() override { ++focused; }
    void beep() override { ++beeps; }
    std::vector<std::string> shown;
    int focused = 0;
    int beeps = 0;
};

// One calculator, freshly loaded, with a memory of its own.
struct Calculator {
    explicit Calculator(double memory = 0) : memoire(memory), model(&view, memoire) {
        model.load();
    }

    // Blank-separated steps: a key's control name presses it; SCI, STD, RAD, DEG click the
    // option buttons; LOAD reloads the window; anything else is typed, character by
    // character, through the keyboard map ("\b" Backspace, "\r" Enter).
    void run(const std::string& steps) {
        std::istringstream words(steps);
        for (std::string w; words >> w;) {
            if (const KeyInfo* key = keyNamed(w))
                model.press(key->key);
            else if (w == "SCI" || w == "STD")
                model.chooseScientific(w == "SCI");
            else if (w == "RAD" || w == "DEG")
                model.chooseRadians(w == "RAD");
            else if (w == "LOAD")
                model.load();
            else
                for (char c : w)
                    model.type(static_cast<unsigned char>(c));
        }
    }

    RecordingView view;
    double memoire;
    CalculatorModel model;
};

struct Case {
    const char* steps;
    const char* display;
    int beeps = 0;
};

void expectDisplays(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        Calculator calc;
        calc.run(c.steps);
        EXPECT_EQ(calc.model.display(), c.display) << c.steps;
        EXPECT_EQ(calc.view.beeps, c.beeps) << c.steps;
    }
}

const std::string kOperators = messages::Operators;
const std::string kParentheses = messages::Parentheses;

} // namespace

TEST(CalculatorKeys, BuildTheExpression) {
    expectDisplays({
        // Implicit multiplication looks at the last character only.
        {"2 bsin 30", "2 * sin 30"},
        {"( bsin", "(sin "},
        {"2 moins bsin", "2 - sin "},
        {"bpf Bpo", ") * ("},
        {"2E Bpo", "2E * ("},
        {"2E- Bcos", "2E-cos "},
        {"2 pi", "2 * 3.14159265358979"},
        {"2* pi", "2 * 3.14159265358979"},
        {"3 B10x 2", "3 * 10 ^ 2"},
        {"Command5 invsin invcos Btoncommande3", "1 / invSIN invCOS invTAN "},
        {"Blog Bln Bexp racine Btan", "log ln exp SQR tan "},
        // Plain keys and units.
        {"2 kilo plus 3 mega moins 1 tera", "2E+3 + 3E+6 - 1E+12"},
        {"pico nano micro mil giga BtoEXP", "E-12E-9E-6E-3E+9E"},
        // Minus: a sign, a second sign, or a subtraction.
        {"moins", "-"},
        {"moins moins", "- -"},
        {"( moins", "(-"},
        {"2* moins", "2 * -"},
        {"5E moins", "5E-"},
        {"5 moins", "5 - "},
        {"5 plus", "5 + "},
        {"5E plus", "5E+"},
        // On an empty display the product, quotient and sum keys are dead; the powers are not.
        {"multip div plus", ""},
        {"puissance", " ^ "},
        {"btcarre", " ^ 2"},
        // Backspace.
        {"moins moins EFFACE", "- "},
        {"moins moins EFFACE EFFACE", ""},
        {"moins moins EFFACE EFFACE EFFACE", ""},
        {"2 bsin EFFACE", "2 * "},
        {"B10x EFFACE", "10"},
        {"Btoncommande3 EFFACE", ""},
        {"( Blog EFFACE", "("},
        {"racine EFFACE", ""},
        {"tera EFFACE", "E+1"},
        {"2* moins EFFACE", "2 * "},
        {"2+3 EXE EFFACE", " 5"}, // nothing to take back: the result stays
        // The keyboard map: typing never edits the display directly.
        {"2d3e1", "2E3E1"},
        {"x?a 7", "7"},
        {"(1+2)^2*3/4-5", "(1 + 2) ^ 2 * 3 / 4 - 5"},
        {"12\b", "1"},
        {"RAZ", ""},
        {"2+3 RAZ", ""},
    });
}

TEST(CalculatorKeys, Calculate) {
    expectDisplays({
        {"2+3*4 EXE", " 14"},
        {"SCI 2+3*4 EXE", "1.4E+01"},
        {"1/3 EXE", " .333333333333333"},
        {"SCI 1/3 EXE", "3.3333333E-01"},
        {"SCI 2/3 EXE", "6.6666667E-01"},
        {"SCI .5 EXE", "5.E-01"},
        {"SCI moins 2 EXE", "-2.E+00"},
        {"SCI 123456785 EXE", "1.2345679E+08"},
        {"SCI 9.999999999 EXE", "1.E+01"},
        {"SCI 0 EXE", "0.E+00"},
        {"0.00001 EXE", " 1E-05"},
        {"moins 5 EXE", "-5"},
        {"bsin 30 EXE", " .5"},
        {"RAD bsin 30 EXE", "-.988031624092862"},
        {"RAD DEG bsin 30 EXE", " .5"},
        {"EXE", " 0"},
        // Messages, each with a beep; the typed expression comes back with the next key.
        {"(2+3 EXE", kParentheses.c_str(), 1},
        {"(2+3 EXE )", "(2 + 3)", 1},
        {"(2+3 EXE ) EXE", " 5", 1},
        {"2* EXE", kOperators.c_str(), 1},
        {"1/0 EXE", messages::Impossible, 1},
        {"1E400 EXE", messages::Overflow, 1},
        {"SCI 1E400 EXE", messages::Overflow, 1},
        {"1/0 EXE 2* EXE", kOperators.c_str(), 2},
        // After a message nothing of it enters the expression.
        {"2* EXE ANS", "2 * ", 1},
        {"1/0 EXE ANS", "1 / 0", 1},
        {"1E400 EXE ANS", "1E400", 1},
        {"1E400 EXE multip", "1E400 * ", 1},
        {"1E400 EXE RAZ plus", "", 1}, // the display was emptied: the key is dead
        // After a result the operators go on from it, a digit or a sign starts anew.
        {"2+3 EXE multip", "5 * "},
        {"2+3 EXE div", "5 / "},
        {"2+3 EXE plus", "5 + "},
        {"2+3 EXE puissance", "5 ^ "},
        {"2+3 EXE btcarre", "5 ^ 2"},
        {"2+3 EXE moins", "-"},
        {"2+3 EXE 7", "7"},
        {"2+3 EXE RAZ", ""},
        {"2+3 EXE RAZ ANS", "5"},
        {"2+3 EXE ANS ANS", "55"},
        {"1/4 EXE ANS", ".25"},
        // Scientific answers are read back as numbers.
        {"SCI .5 EXE multip 4 EXE", "2.E+00"},
        {"SCI 14 EXE ANS plus 1 EXE", "1.5E+01"},
        {"SCI 9.999999999 EXE STD plus 1 EXE", " 11"},
    });
}

TEST(CalculatorKeys, DisplayModeClicks) {
    expectDisplays({
        {"14 EXE SCI", "1.4E+01"},
        {"14 EXE SCI STD", " 14"},
        {"14 EXE SCI STD SCI", "1.4E+01"},
        {"SCI 1/3 EXE STD", " .33333333"}, // the last answer is the text shown
        {"9.999999999 EXE SCI", "1.E+01"},
        {"14 EXE 2 SCI", "2"}, // an expression being typed: only the mode changes
        {"14 EXE 2 SCI EXE", "2.E+00"},
        {"1/0 EXE RAZ STD", " 0", 1},
        {"1/0 EXE STD", messages::Impossible, 1}, // the typed expression is back in Expression
        {"SCI", "0.E+00"},
    });
}

TEST(CalculatorKeys, Memory) {
    struct MemoryCase {
        double before;
        const char* steps;
        double after;
        const char* display;
    };
    const double big = 1.7e308;
    for (const MemoryCase& c : std::initializer_list<MemoryCase>{
             {0, "14 EXE Command1 Command1", 28, " 14"},
             {0, "14 EXE Command1 Command1 Command3", 28, "28"},
             {0, "SCI 14 EXE Command1", 14, "1.4E+01"},
             {0.5, "SCI 2 plus Command3", 0.5, "2 + 5.E-01"},
             {0.5, "2 Command3", 0.5, "2.5"},
             {9, "2 EXE Command2", 7, " 2"},
             {9, "2*3 Command1", 11, "2 * 3"}, // the display's leading number
             {9, "1/0 EXE Command1", 9, messages::Impossible},
             {9, "Command4", 0, ""},
             {9, "Command4 Command3", 0, "0"},
             {-1.0 / 3, "Command3", -1.0 / 3, "-.333333333333333"},
             // Beyond the double range the memory is left as it was.
             {5, "1E400 Command1", 5, "1E400"},
             {big, "1.7E308 Command1", big, "1.7E308"},
             {-big, "1.7E308 Command2", -big, "1.7E308"},
         }) {
        Calculator calc(c.before);
        calc.run(c.steps);
        EXPECT_EQ(calc.memoire, c.after) << c.steps;
        EXPECT_EQ(calc.model.display(), c.display) << c.steps;
    }
}

TEST(CalculatorKeys, MemoryKeysFocusTheDisplay) {
    Calculator calc;
    calc.run("Command1 Command2 Command4");
    EXPECT_EQ(calc.view.focused, 3);
    EXPECT_TRUE(calc.view.shown.empty());
}

TEST(CalculatorKeys, FieldsAfterSuccessAndError) {
    Calculator calc;
    calc.run("2+3*4 EXE");
    EXPECT_EQ(calc.model.Expression, "");
    EXPECT_EQ(calc.model.DerniereReponse, " 14");
    EXPECT_EQ(calc.model.CodeErreur, 0);

    for (const char* typed : {"2*", "1E400"}) {
        Calculator failed;
        failed.run(std::string(typed) + " EXE");
        EXPECT_EQ(failed.model.Expression, typed[0] == '2' ? "2 * " : typed);
        EXPECT_EQ(failed.model.DerniereReponse, failed.model.display());
        EXPECT_EQ(failed.model.CodeErreur, typed[0] == '2' ? 3 : 1);
    }
}

TEST(CalculatorKeys, CalculatingShowsTheBusyTextThenTheResult) {
    Calculator calc;
    calc.run("2+3");
    calc.view.shown.clear();
    calc.run("EXE");
    EXPECT_EQ(calc.view.shown, (std::vector<std::string>{messages::Busy, " 5"}));
    EXPECT_EQ(std::string(messages::Busy), "    Patience... Calculs en cours.     ");
}

TEST(CalculatorKeys, LoadingKeepsTheAnswerTheCodeAndTheMemory) {
    Calculator calc(3);
    calc.run("SCI RAD 2+3 EXE Command1 7 LOAD");
    EXPECT_EQ(calc.model.display(), "");
    EXPECT_EQ(calc.model.Expression, "");
    EXPECT_FALSE(calc.model.scientific());
    EXPECT_FALSE(calc.model.radians());
    EXPECT_EQ(calc.memoire, 3 + 5);
    calc.run("ANS");
    EXPECT_EQ(calc.model.display(), "5.E+00");

    calc.run("RAZ 1/0 EXE LOAD ANS");
    EXPECT_EQ(calc.model.display(), ""); // the error code outlives the closing too
}

TEST(CalculatorKeys, KeyboardIgnoresOtherCharacters) {
    Calculator calc;
    for (char32_t c : {U'x', U' ', U'=', U'\t', U'é', U'\x1b'})
        EXPECT_FALSE(calc.model.type(c));
    EXPECT_TRUE(calc.view.shown.empty());
    EXPECT_TRUE(calc.model.type(U'd'));
    EXPECT_EQ(calc.model.display(), "E");
    calc.run("RAZ 2+3");
    EXPECT_TRUE(calc.model.type(13)); // Enter
    EXPECT_EQ(calc.model.display(), " 5");
}

TEST(KeyTable, EveryKeyOnceWithinTheWindow) {
    std::set<Key> keys;
    std::set<std::string> names;
    for (const KeyInfo& k : keyTable()) {
        EXPECT_TRUE(keys.insert(k.key).second) << k.name;
        EXPECT_TRUE(names.insert(k.name).second) << k.name;
        EXPECT_EQ(&keyInfo(k.key), &k);
        EXPECT_EQ(keyNamed(k.name), &k);
        EXPECT_GE(k.x, 16);
        EXPECT_LE(k.x + k.width, 289) << k.name;
        EXPECT_LE(k.y + k.height, 416) << k.name;
    }
    EXPECT_EQ(keys.size(), static_cast<std::size_t>(Key::Command4) + 1);
    EXPECT_EQ(keyNamed("Machine"), nullptr);
}

TEST(KeyTable, NoTwoKeysOverlap) {
    const auto table = keyTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        for (std::size_t j = i + 1; j < table.size(); ++j) {
            const KeyInfo& a = table[i];
            const KeyInfo& b = table[j];
            const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x ||
                               a.y + a.height <= b.y || b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << a.name << " " << b.name;
        }
}
