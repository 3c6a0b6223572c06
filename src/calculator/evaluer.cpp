#include "evaluer.h"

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
        Compteurs compteurs;
        int cycles = 0;
        std::string previous;
        SimplifierExpression(expression);
        VerifierSyntaxe(expression, codeErreur);
        if (codeErreur != 0) return;
        CompterElements(expression, compteurs);
        for (;;) {
            ++cycles;
            if (expression == previous) SimplifierExpression(expression);
            previous = expression;
            if (cycles > kMaxCycles) {
                codeErreur = 1;
                return;
            }
            if (compteurs.NbFonctions > 0) {
                CalculerFonctions(expression, angle, compteurs);
                SimplifierExpression(expression);
            }
            if (compteurs.NbParentheses > 0) CalculerParentheses(expression, compteurs);
            CompterElements(expression, compteurs);
            // Functions and groups are worked off before any operator outside them.
            if (compteurs.NbFonctions >= 1 || compteurs.NbParentheses >= 1) continue;
            if (compteurs.NbOperateurs > 0) {
                CalculerOperateurs(expression, compteurs);
                CompterElements(expression, compteurs);
                if (compteurs.NbOperateurs >= 1) continue;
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
