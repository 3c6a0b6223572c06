#pragma once
// The computing steps of the evaluator. Each works on a canonical text, replaces what it
// computes by the text of the value, and consumes the counters it was given. A failure
// (a number out of range, a value that is not finite, a function outside its domain, a
// missing operand or parenthesis) throws StepError and leaves the text as it stood.
#include "rewriting.h"

#include <cstdint>
#include <string>

namespace zorv {

// Replaces every function whose argument is a plain number by its value, restarting from
// the left after each one; a function whose argument is not yet a number waits.
void CalculerFonctions(std::string& expression, std::int16_t angle, Counts& counts);

// Replaces the innermost parenthesis groups without functions by their value, from the
// right.
void CalculerParentheses(std::string& expression, Counts& counts);

// Applies the two-operand operators one at a time: "^", then "/", "*", "-", "+", each
// search starting again from "^" after every application, leftmost first.
void CalculerOperateurs(std::string& expression, Counts& counts);

} // namespace zorv
