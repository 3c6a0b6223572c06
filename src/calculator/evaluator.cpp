#include "evaluator.h"

#include "reductions.h"
#include "rewriting.h"

#include "common/resume.h"

namespace zorv {

namespace {
// Texts that never reduce (a function with no number after it, a lone "-") stop here.
constexpr int kMaxCycles = 100;
} // namespace

void Evaluer(std::string& expression, std::int16_t& codeErreur, std::int16_t angle) {
    codeErreur = 0;
    try {
        Counts counts;
        int cycles = 0;
        std::string previous;
        SimplifierExpression(expression);
        VerifierSyntaxe(expression, codeErreur);
        if (codeErreur != 0) return;
        CompterElements(expression, counts);
        for (;;) {
            ++cycles;
            if (expression == previous) SimplifierExpression(expression);
            previous = expression;
            if (cycles > kMaxCycles) {
                codeErreur = 1;
                return;
            }
            if (counts.NbFonctions > 0) {
                CalculerFonctions(expression, angle, counts);
                SimplifierExpression(expression);
            }
            if (counts.NbParentheses > 0) CalculerParentheses(expression, counts);
            CompterElements(expression, counts);
            // Functions and groups are worked off before any operator outside them.
            if (counts.NbFonctions >= 1 || counts.NbParentheses >= 1) continue;
            if (counts.NbOperateurs > 0) {
                CalculerOperateurs(expression, counts);
                CompterElements(expression, counts);
                if (counts.NbOperateurs >= 1) continue;
            }
            break;
        }
        expression = trimBlanks(expression);
        if (expression.find(' ') != std::string::npos) codeErreur = 1;
    } catch (const StepError&) {
        codeErreur = 1;
    }
}

} // namespace zorv
