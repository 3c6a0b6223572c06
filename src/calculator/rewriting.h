#pragma once
// The text-only steps of the evaluator: bringing an expression into its canonical spaced
// form, checking it, and counting what is left to compute.
//
// Canonical form: one blank at each end; every two-operand operator as blank, operator,
// blank (" ^ ", " * ", " / ", " + ", " - "); every function code followed by one blank;
// numbers, parentheses and unary minus signs unspaced (' 2 + SIN 30 * (2 + 1) * -3 ').
#include <cstdint>
#include <string>
#include <string_view>

namespace zorv {

// What is left to compute, as the evaluation's steps count and consume it.
struct Counts {
    std::int16_t NbParentheses = 0;
    std::int16_t NbFonctions = 0;
    std::int16_t NbOperateurs = 0;
};

// True when one of the ten function codes ("SQR", "SIN", "COS", "LOG", "TAN", "ISI", "EXP",
// "ITA", "ICO", "LON") starts at index i.
bool functionCodeAt(std::string_view text, std::size_t i);

// Upper-cases, removes blanks, folds double signs and unwraps parenthesised plain numbers
// until nothing changes, then normalises. Throws StepError when the unwrapping look runs
// past the end of the text ('2 * (', '(3').
void SimplifierExpression(std::string& expression);

// The canonical form. Throws OverflowError when the text is too long for 16-bit positions.
void NormaliserExpression(std::string& expression);

// Sets the code to 3 when "^", "*" or "/" is followed by another operator or the end, to 2
// when "(" and ")" do not pair up in number; leaves it alone otherwise.
void VerifierSyntaxe(std::string_view expression, std::int16_t& codeErreur);

void CompterElements(std::string_view expression, Counts& counts);

// Leading and trailing blanks removed.
std::string trimBlanks(std::string_view text);

} // namespace zorv
