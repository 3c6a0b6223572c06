#include "calculator/evaluator.h"
#include "calculator/rewriting.h"

#include <gtest/gtest.h>

#include <string>

using namespace zorv;

namespace {

struct Case {
    const char* text;
    const char* result; // the text Evaluer leaves; nullptr when only the code matters
    int code;
};

void expectCases(const Case* begin, const Case* end, std::int16_t angle) {
    for (const Case* c = begin; c != end; ++c) {
        std::string text = c->text;
        std::int16_t code = -1;
        Evaluer(text, code, angle);
        EXPECT_EQ(code, c->code) << "'" << c->text << "' left '" << text << "'";
        if (c->result) {
            EXPECT_EQ(text, c->result) << "'" << c->text << "'";
        }
    }
}

} // namespace

TEST(Evaluer, OperatorsPrecedenceAndSigns) {
    static const Case cases[] = {
        {"2 + 3 * 4", "14", 0},
        {"2 ^ 3 ^ 2", "64", 0}, // leftmost power first
        {"-2 ^ 2", "4", 0},     // a unary minus belongs to its number
        {"8 + 2 - 1", "9", 0},  // "-" before "+": 2 - 1 first
        {"8 - 2 - 1", "5", 0},
        {"8 / 2 / 4", "1", 0},
        {"2 * 3 / 4", "1.5", 0}, // "/" before "*"
        {"2 * -3 + 1", "-5", 0},
        {"10 - 2 * -3", "16", 0}, // a negative result read back as a signed operand
        {"2 - -3", "5", 0},
        {"2 + -3", "-1", 0},
        {"2E-3 + 4E+5", "400000.002", 0}, // exponent signs stay inside the numbers
        {"2D3 * 1", "2000", 0},
        {"2 * -", "0", 0}, // the operand "-" reads as 0
        {"0 ^ 0", "1", 0},
        {"", "", 0},
        {"  7  ", "7", 0},
        {"1E400", "1E400", 0}, // never read: nothing to compute
        {"3 + 4 - 2 * 6 / 3 ^ 2", "5.66666666666667", 0},
    };
    expectCases(std::begin(cases), std::end(cases), 0);
}

TEST(Evaluer, ResultsInFifteenSignificantDigits) {
    static const Case cases[] = {
        {"1 / 3", ".333333333333333", 0},
        {"-1 / 4", "-.25", 0},
        {"0.00001 * 1", "1E-05", 0},
        {"0.0001 * 1", ".0001", 0},
        {"1E14 * 10", "1E+15", 0},
        {"1E15 * 10", "1E+16", 0},
        {"99999999999999 * 10", "999999999999990", 0},
        {"2 ^ 0.5 * 1E-300", "1.4142135623731E-300", 0},
        {"1 - 1", "0", 0},
        {"0 * -1", "0", 0}, // negative zero
    };
    expectCases(std::begin(cases), std::end(cases), 0);
}

TEST(Evaluer, Parentheses) {
    static const Case cases[] = {
        {"2 * (3 + (4 - 1)) ^ 2", "72", 0},
        {"(1 + 2) * (3 + 4)", "21", 0},
        {"((2))", "2", 0},
        {"(-2.5) * 2", "-5", 0},
        {"(5E3)", "5E3", 0}, // the exponent letter keeps the group, reduced as it stands
        {"-(2 + 3)", "-5", 0},
        {"2 - (1 - 3)", "4", 0},
        {"(2 + 3)4", "54", 0}, // no implicit multiplication: the digits join
        {"()", "", 0},
    };
    expectCases(std::begin(cases), std::end(cases), 0);
}

TEST(Evaluer, FunctionsInDegrees) {
    static const Case cases[] = {
        {"sin 30", ".5", 0},
        {"sin -30", "-.5", 0},
        {"-cos 60", "-.5", 0},
        {"cos 90", "6.12323399573677E-17", 0}, // not snapped to 0
        {"tan 45", "1", 0},
        {"invSIN 1", "90", 0},
        {"invSIN -1", "-90", 0},
        {"invCOS 1", "0", 0},
        {"invCOS -1", "180", 0},
        {"invSIN 0.5", "30", 0},
        {"invTAN 1", "45", 0},
        {"log 1000", "3", 0},
        {"ln 5", "1.6094379124341", 0},
        {"LN 5", "1.6094379124341", 0},
        {"ln ln 5", ".47588499532711", 0},
        {"ln (2 + 3)", "1.6094379124341", 0},
        {"sin (30 + 60)", "1", 0},
        {"sin cos 60", ".00872653549837393", 0}, // one call: cos first, then the sine
        {"exp 709", "8.21840746155497E+307", 0},
        {"exp 1", "2.71828182845905", 0},
        {"SQR 2", "1.4142135623731", 0},
        {"2 + sin 30 * (2 - -1)", "3.5", 0},
        {"2 * sin (sqr 16 + 26)", "1", 0},
    };
    expectCases(std::begin(cases), std::end(cases), 0);
}

TEST(Evaluer, FunctionsInRadians) {
    static const Case cases[] = {
        {"sin 30", "-.988031624092862", 0},
        {"cos 0", "1", 0},
        {"tan 1", "1.5574077246549", 0},
        {"invTAN 1", ".785398163397448", 0},
        {"invCOS -1", "3.14159265358979", 0},
        {"invSIN 1", "1.5707963267949", 0},
        {"invSIN .5", ".523598775598299", 0},
        {"invCOS .5", "1.0471975511966", 0},
        {"log 1000", "3", 0}, // angle mode does not touch the others
        {"ln 5", "1.6094379124341", 0},
        {"exp 1", "2.71828182845905", 0},
        {"SQR 2", "1.4142135623731", 0},
        {"invSIN 1.5", nullptr, 1},
    };
    expectCases(std::begin(cases), std::end(cases), 1);
}

TEST(Evaluer, DomainAndRangeErrors) {
    static const Case cases[] = {
        {"log 0", nullptr, 1},      {"ln -1", nullptr, 1},        {"SQR -4", nullptr, 1},
        {"invSIN 1.5", nullptr, 1}, {"invCOS -2", nullptr, 1},    {"1 / 0", nullptr, 1},
        {"0 / 0", nullptr, 1},      {"0 ^ -1", nullptr, 1},       {"10 ^ 400", nullptr, 1},
        {"exp 710", nullptr, 1},    {"-8 ^ (1 / 3)", nullptr, 1}, {"1E400 * 1", nullptr, 1},
        {"1E308 * 10", nullptr, 1}, {"sin 1E400", nullptr, 1},
    };
    expectCases(std::begin(cases), std::end(cases), 0);
}

TEST(Evaluer, SyntaxErrors) {
    static const Case cases[] = {
        // 3: "^", "*", "/" followed by another operator or the end
        {"2 *", " 2 *  ", 3},
        {"2 ^", nullptr, 3},
        {"2 * / 3", nullptr, 3},
        {"2 * + 3", nullptr, 3},
        // 2: unpaired in number, and it replaces a 3
        {"(2 + 3", nullptr, 2},
        {"2)", nullptr, 2},
        {"(2 *", nullptr, 2},
        // 1: the unwrapping look runs off the end before the check
        {"(3", nullptr, 1},
        {"2 * (", nullptr, 1},
        // 1: "+" and "-" without a right operand, parentheses out of order
        {"2 +", nullptr, 1},
        {"2 -", nullptr, 1},
        {")2(", nullptr, 1},
        // a blank left inside the result: '2 * +2' after the fold reads its operand " +" as 0
        {"2 * -(1 - 3)", "0 2", 1},
    };
    expectCases(std::begin(cases), std::end(cases), 0);
}

TEST(Evaluer, FunctionWithANonNumberAfterItsSignWaits) {
    static const Case cases[] = {
        {"sin -cos 60", "-.00872653549837393", 0}, // the sine of -0.5 degrees
        {"sin -(30 + 60)", "-1", 0},
        {"sqr -sqr 16", nullptr, 1}, // waits, then the domain
        {"sin -", nullptr, 1},       // never becomes a number: the cycle limit
        {"sin -.5", "-.00872653549837393", 0},
    };
    expectCases(std::begin(cases), std::end(cases), 0);
}

TEST(Evaluer, StopsAfterAHundredCycles) {
    // Each "sin (" level holding a function needs one cycle of its own.
    auto nested = [](int levels) {
        std::string text;
        for (int i = 0; i < levels; ++i)
            text += "sin (";
        text += "0";
        for (int i = 0; i < levels; ++i)
            text += ")";
        return text;
    };
    static const Case cases[] = {{"sin", nullptr, 1}, {"-", " - ", 1}, {" ^ 2", nullptr, 1}};
    expectCases(std::begin(cases), std::end(cases), 0);
    for (auto [levels, code] : {std::pair{100, 0}, std::pair{101, 1}}) {
        std::string text = nested(levels);
        std::int16_t result = -1;
        Evaluer(text, result, 0);
        EXPECT_EQ(result, code) << levels << " levels";
        if (code == 0) {
            EXPECT_EQ(text, "0");
        }
    }
}

TEST(Evaluer, TextLongerThanSixteenBitPositionsFails) {
    // The normaliser scans three times the length with its two blanks: 3 * 10922 fits.
    for (auto [digits, code] : {std::pair{10920, 0}, std::pair{10921, 1}}) {
        std::string text(digits, '1');
        std::int16_t result = -1;
        Evaluer(text, result, 0);
        EXPECT_EQ(result, code) << digits;
        if (code == 0) {
            EXPECT_EQ(text, std::string(digits, '1'));
        }
    }
}

TEST(Rewriting, CanonicalForm) {
    struct Form {
        const char* text;
        const char* canonical;
    };
    static const Form forms[] = {
        {"2 + sin 30 * (2 - -1)", " 2 + SIN 30 * (2 + 1) "},
        {"invSIN 0.5 + invCOS 1 - invTAN 2", " ISI 0.5 + ICO 1 - ITA 2 "},
        {"ln 5", " LON 5 "},
        {"ln(2+3)", " LON (2 + 3) "},
        {"log exp sqr tan cos 1", " LOG EXP SQR TAN COS 1 "},
        {"2E-3+4E+5*2D-1", " 2E-3 + 4E+5 * 2D-1 "},
        {"2*-3^-1/-2", " 2 * -3 ^ -1 / -2 "},
        {"-SIN-30", " -SIN -30 "},
        {"(-sin 30)-(-3)", " (-SIN 30) + 3 "},
        {"2*+3", " 2 *  + 3 "},
        {"+5", " 5 "},
        {"---3", " -3 "},
        {"--+3", " 3 "},
        {"2+-+-3", " 2 + 3 "},
        {"(5)+(-2.5)+(.5)+(+4)", " 5 - 2.5 + .5 + 4 "},
        {"((5))", " 5 "},
        {"()+(2+3)+(5E3)+(SIN30)", " () + (2 + 3) + (5E3) + (SIN 30) "},
        {"(-)", " - "},
        {"", "  "},
    };
    for (const Form& f : forms) {
        std::string text = f.text;
        SimplifierExpression(text);
        EXPECT_EQ(text, f.canonical) << f.text;
    }
}

TEST(Rewriting, CountsAndChecks) {
    Counts c;
    CompterElements(" SIN (30 + 60) * LON LON 5 - (2 ^ 3) ", c);
    EXPECT_EQ(c.NbParentheses, 2);
    EXPECT_EQ(c.NbFonctions, 3);
    EXPECT_EQ(c.NbOperateurs, 4);
    CompterElements("SIN5 -3", c); // a code counts without its blank; a sign is no operator
    EXPECT_EQ(c.NbFonctions, 1);
    EXPECT_EQ(c.NbOperateurs, 0);

    struct Check {
        const char* canonical;
        int code;
    };
    static const Check checks[] = {
        {" 2 * 3 ", 0}, {" 2 *  ", 3},   {" 2 ^  - 3 ", 3}, {" 2 /  + 3 ", 3},
        {" 2 +  ", 0},  {" (2 * 3 ", 2}, {" (2 *  ", 2},    {" )( ", 0},
    };
    for (const Check& k : checks) {
        std::int16_t code = 0;
        VerifierSyntaxe(k.canonical, code);
        EXPECT_EQ(code, k.code) << "'" << k.canonical << "'";
    }
}
