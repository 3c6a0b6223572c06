// calc-eval: evaluates one expression per line of standard input and prints, for each, the
// text and the code the evaluator leaves, separated by a tab. A first line "radians" or
// "degrees" sets the angle mode (degrees by default).
#include "calculator/evaluator.h"

#include <iostream>
#include <string>

int main() {
    std::ios::sync_with_stdio(false);
    std::int16_t angle = 0;
    std::string line;
    bool first = true;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (first) {
            first = false;
            if (line == "radians" || line == "degrees") {
                angle = line == "radians" ? 1 : 0;
                continue;
            }
        }
        std::int16_t code = 0;
        zorv::Evaluer(line, code, angle);
        std::cout << line << '\t' << code << '\n';
    }
    return 0;
}
