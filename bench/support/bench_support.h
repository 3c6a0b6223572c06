#pragma once
// What the benchmarks share: whole processes timed from exec to exit (with their peak
// memory), rounds that alternate the project and its peers, medians and their ratio, and an
// X server of their own.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zorv::bench {

struct Run {
    double ms = 0;
    long maxRssKb = 0; // the process's peak resident memory
    int status = -1;   // exit status; -1 when it did not exit by itself
};

// Runs argv[0] (looked for on PATH) with these extra environment variables, stdin from
// `input` (/dev/null when empty) and stdout to /dev/null, and times it from fork to exit.
Run runProcess(const std::vector<std::string>& argv,
               const std::map<std::string, std::string>& env = {}, const std::string& input = {});

double median(std::vector<double> v);

// One contender of a benchmark: its name and what one round of it costs, in milliseconds
// (negative: it failed, and the benchmark stops).
struct Contender {
    std::string name;
    std::function<double()> run;
};

// Rounds in which every contender runs once, the order turning round by round so that none
// always comes first; the times of each, in order.
std::map<std::string, std::vector<double>> alternate(const std::vector<Contender>& contenders,
                                                     int rounds);

// Prints "NAME  median ms  (min .. max)" for each, then each ratio of medians to the first.
void report(const std::vector<Contender>& contenders,
            const std::map<std::string, std::vector<double>>& times);

// An X server (Xvfb, 1024 x 768 x 24) for the benchmark's lifetime, on a free display.
class XServer {
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    bool ok() const { return !display_.empty(); }
    const std::string& display() const { return display_; } // ":N"

private:
    int pid_ = -1;
    std::string display_;
};

} // namespace zorv::bench
