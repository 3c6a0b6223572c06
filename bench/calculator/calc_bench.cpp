// Evaluations per second for typical key-built expressions, and how the time grows with the
// length of the expression. Run by hand: calc-bench [seconds per measurement, default 0.3].
#include "calculator/evaluator.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

// The thread's own processor time: the figures do not count time other programs take.
double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Evaluations per second of one expression: the best of five rounds of about seconds / 5,
// so that other work on the machine disturbs the figure less.
double rate(const std::string& expression, double seconds) {
    double best = 0;
    for (int round = 0; round < 5; ++round) {
        std::string text;
        std::int16_t code = 0;
        long long runs = 0;
        const double start = cpuSeconds();
        double elapsed = 0;
        do {
            for (int i = 0; i < 32; ++i) {
                text = expression;
                zorv::Evaluer(text, code, 0);
            }
            runs += 32;
            elapsed = cpuSeconds() - start;
        } while (elapsed < seconds / 5);
        best = std::max(best, static_cast<double>(runs) / elapsed);
    }
    return best;
}

std::string repeated(const std::string& part, std::size_t length, const std::string& joint) {
    std::string text = part;
    while (text.size() + joint.size() + part.size() <= length)
        text += joint + part;
    return text;
}

} // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 0.3;
    const std::vector<std::string> mix = {
        "2 + 3 * 4",
        "1 / 3",
        "sin 30",
        "2 * sin (30 + 60)",
        "3.14159265358979 * 2E-3 ^ 2",
        "invCOS -1",
        "ln (2 + 3) - log 1000",
        "10 ^ 3 * 4.5E-6 / (2 + 7.1)",
        "SQR (3 ^ 2 + 4 ^ 2)",
        "2 * -3 + 1 - -4",
        "exp 1 * (1 - cos 60) / tan 45",
        "sin -cos 60",
    };
    std::printf("%-34s %14s\n", "expression", "evaluations/s");
    double totalTime = 0;
    for (const auto& e : mix) {
        const double r = rate(e, seconds);
        totalTime += 1 / r;
        std::printf("%-34s %14.0f\n", ("'" + e + "'").c_str(), r);
    }
    std::printf("%-34s %14.0f\n\n", "mix (one of each in turn)",
                static_cast<double>(mix.size()) / totalTime);

    // Growth with length: the same kind of expression at about 20 and 200 characters. The
    // last column is the time ratio over the length ratio: 1 means linear.
    struct Family {
        const char* name;
        std::string part;
        std::string joint;
    };
    const std::vector<Family> families = {
        {"operators", "2 + 3 * 4 - 6 / 3", " + "},
        {"functions", "sin 30 + cos 60", " * "},
        {"groups", "(1 + 2) * (3 - 4)", " - "},
    };
    std::printf("%-10s %6s %14s %6s %14s %8s %9s\n", "kind", "chars", "evaluations/s", "chars",
                "evaluations/s", "ratio", "per char");
    for (const auto& f : families) {
        const std::string shortText = repeated(f.part, 20, f.joint);
        const std::string longText = repeated(f.part, 200, f.joint);
        const double shortRate = rate(shortText, seconds);
        const double longRate = rate(longText, seconds);
        const double ratio = shortRate / longRate;
        const double lengths =
            static_cast<double>(longText.size()) / static_cast<double>(shortText.size());
        std::printf("%-10s %6zu %14.0f %6zu %14.0f %7.1fx %9.2f\n", f.name, shortText.size(),
                    shortRate, longText.size(), longRate, ratio, ratio / lengths);
    }
    return 0;
}
