// bench-data: the course table read the way start-up indexes it, beside mdb-export on the
// same file in the same run.
//
//   bench-data [PAGES [BYTES_PER_PAGE]]     (default 2000 pages of about 5 000 bytes)
//
// A course of PAGES records (markup of French text with tags and CR LF, plus the other
// fields of Cours) is written to a scratch folder; then, RUNS times each, the data control
// opens the table, moves to the last and first records and visits every position with
// every field read at each move (bound controls follow the current record), and
// `mdb-export FILE Cours > /dev/null` runs. It prints the best and median times, the
// table's text size and the peak memory of the reading (this process, and the children that
// read the file for it).
#include "course_table.h"
#include "platform/data/data_control.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace zorv;
using Clock = std::chrono::steady_clock;
constexpr int kRuns = 5;

void writeCourse(const std::string& path, int pages, std::size_t bytes) {
    mkmdb::writeGeneratedCourse(
        path, pages, [](int p) { return "Page " + std::to_string(p) + " : la physique au lycée"; },
        [&](int p) { return mkmdb::generatedMarkup(p, bytes); });
}

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

long maxrssKb(int who) {
    rusage u{};
    getrusage(who, &u);
    return u.ru_maxrss;
}

struct Times {
    std::vector<double> v;
    double best() const { return *std::min_element(v.begin(), v.end()); }
    double median() const {
        auto s = v;
        std::sort(s.begin(), s.end());
        return s[s.size() / 2];
    }
};

} // namespace

int main(int argc, char** argv) {
    const int pages = argc > 1 ? std::atoi(argv[1]) : 2000;
    const std::size_t bytes = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 5000;
    const auto dir =
        std::filesystem::temp_directory_path() / ("bench-data-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "ZORV.mdb").string();

    // Written by a grandchild that nobody here waits for, so that the writer's memory counts
    // neither as this process's nor as its children's.
    int done[2];
    if (pipe(done) != 0) return 1;
    if (const pid_t w = fork(); w == 0) {
        if (fork() == 0) {
            close(done[0]);
            writeCourse(file, pages, bytes);
            const char ok = 1;
            (void)!write(done[1], &ok, 1);
        }
        _exit(0);
    } else {
        close(done[1]);
        int status = 0;
        waitpid(w, &status, 0);
        char ok = 0;
        if (read(done[0], &ok, 1) != 1 || ok != 1) {
            std::fprintf(stderr, "bench-data: could not write %s\n", file.c_str());
            return 1;
        }
        close(done[0]);
    }

    const long baseline = maxrssKb(RUSAGE_SELF);
    Times ours, exported;
    std::size_t textBytes = 0, reads = 0;
    long childPeak = 0;
    for (int run = 0; run < kRuns; ++run) {
        const auto t0 = Clock::now();
        DataControl dc;
        dc.setDatabaseName(file);
        dc.setRecordSource("Cours");
        const std::vector<std::string> names = {"titre",  "Numeropage", "Index",   "precedent",
                                                "suite",  "imprimable", "moteur",  "debutimp",
                                                "finimp", "fpc",        "sommaire"};
        std::size_t seen = 0;
        dc.bind([&] {
            if (!dc.hasRecords()) return;
            for (const auto& n : names)
                seen += dc.field(n).size();
        });
        if (!dc.refresh()) {
            std::fprintf(stderr, "bench-data: %s\n", dc.errorText().c_str());
            return 1;
        }
        dc.moveLast();
        const int n = dc.absolutePosition() + 1;
        dc.moveFirst();
        for (int i = 0; i < n; ++i) {
            dc.setAbsolutePosition(i);
            reads += dc.field("Numeropage").size() + dc.field("Index").size();
        }
        ours.v.push_back(seconds(Clock::now() - t0));
        if (run == 0) {
            for (int i = 0; i < n; ++i) {
                dc.setAbsolutePosition(i);
                for (const auto& name : names)
                    textBytes += dc.field(name).size();
            }
            childPeak = maxrssKb(RUSAGE_CHILDREN); // the reading children only, so far
        }
        (void)seen;
    }
    const long ownPeak = maxrssKb(RUSAGE_SELF);

    const std::string command = "mdb-export '" + file + "' Cours > /dev/null";
    for (int run = 0; run < kRuns; ++run) {
        const auto t0 = Clock::now();
        if (std::system(command.c_str()) != 0) {
            std::fprintf(stderr, "bench-data: mdb-export failed\n");
            return 1;
        }
        exported.v.push_back(seconds(Clock::now() - t0));
    }

    const double ratio = ours.best() / exported.best();
    std::printf("course: %d pages, %zu bytes of table text, file %ju bytes\n", pages, textBytes,
                static_cast<std::uintmax_t>(std::filesystem::file_size(file)));
    std::printf("data control, open and index every record: best %.1f ms, median %.1f ms\n",
                ours.best() * 1e3, ours.median() * 1e3);
    std::printf("mdb-export Cours > /dev/null:              best %.1f ms, median %.1f ms\n",
                exported.best() * 1e3, exported.median() * 1e3);
    std::printf("ratio (best): %.2f (goal: at most 1.5)\n", ratio);
    std::printf("peak memory: this process %.1f MB above its %.1f MB start (%.2f x the text), "
                "reading child %.1f MB (goal: at most 2 x the text)\n",
                (ownPeak - baseline) / 1024.0, baseline / 1024.0,
                (ownPeak - baseline) * 1024.0 / static_cast<double>(textBytes), childPeak / 1024.0);
    std::filesystem::remove_all(dir);
    return 0;
}
