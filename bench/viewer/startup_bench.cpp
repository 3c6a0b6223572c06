// startup_bench [PAGES [ROUNDS]]: start-up as the pupil waits for it. On an X server of its
// own (Xvfb), the program runs from exec until page 1 is painted and ends itself there
// (zorv-script with an empty script), on a generated course of PAGES pages (2,000 unless
// told) of about 5 KB of markup each, with the sample's cover picture. Beside it, in the
// same rounds and turn by turn: `mdb-export ZORV.mdb Cours > /dev/null`, and the floor of
// any reader, one pass of libmdb over the table in one process (bench-mdb-floor). Prints
// the medians of ROUNDS rounds (11 unless told), their ratios, and the program's peak
// memory beside the table's text.
#include "bench_course.h"
#include "bench_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace zorv;

int main(int argc, char** argv) {
    const int pages = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 11;
    char pattern[] = "/tmp/startup-bench-XXXXXX";
    if (!::mkdtemp(pattern)) return 1;
    const fs::path folder = pattern;
    const std::string base = (folder / "ZORV.mdb").string();
    bench::writeCourse(base, pages);
    fs::copy_file(fs::path(ZORV_PROGRAM_DIR) / "couv1.jpg", folder / "couv1.jpg");

    const long long text = bench::tableTextBytes(base);
    if (text < 0) return 1;

    bench::XServer x;
    if (!x.ok()) {
        std::fprintf(stderr, "startup_bench: Xvfb did not start\n");
        return 1;
    }
    const std::map<std::string, std::string> display{
        {"DISPLAY", x.display()},
        {"QT_QPA_PLATFORM", "xcb"},
        {"XDG_RUNTIME_DIR", ZORV_BINARY_DIR "/xdg-runtime"}};
    auto viewer = [&](const fs::path& program) {
        return bench::runProcess(
            {ZORV_BINARY_DIR "/tools/zorv-script/zorv-script", "--program", program.string()},
            display);
    };
    std::vector<double> memory;
    const std::vector<bench::Contender> contenders{
        {"viewer, exec to page 1 painted",
         [&] {
             const bench::Run r = viewer(folder);
             memory.push_back(r.maxRssKb / 1024.0);
             return r.status == 0 ? r.ms : -1;
         }},
        {"mdb-export ZORV.mdb Cours",
         [&] {
             const bench::Run r = bench::runProcess({"mdb-export", base, "Cours"});
             return r.status == 0 ? r.ms : -1;
         }},
        {"libmdb, one pass (floor)",
         [&] {
             const bench::Run r =
                 bench::runProcess({ZORV_BINARY_DIR "/bench/data/bench-mdb-floor", base, "Cours"});
             return r.status == 0 ? r.ms : -1;
         }},
    };
    const auto times = bench::alternate(contenders, rounds);

    // What the viewer's process takes whatever the course (its libraries' pages, the window
    // system's buffers): the same start-up on a course of one page, for memory only.
    const fs::path small = folder / "small";
    fs::create_directory(small);
    bench::writeCourse((small / "ZORV.mdb").string(), 1);
    fs::copy_file(folder / "couv1.jpg", small / "couv1.jpg");
    std::vector<double> smallMemory;
    for (int i = 0; i < 3; ++i)
        smallMemory.push_back(viewer(small).maxRssKb / 1024.0);

    std::printf("course: %d pages, %.1f MB file, %.1f MB of text (UTF-8); X server %s\n", pages,
                fs::file_size(base) / 1048576.0, text / 1048576.0, x.display().c_str());
    bench::report(contenders, times);
    const double goal = 2 * text / 1048576.0 + 40;
    std::printf("  viewer's peak memory: median %.1f MB (goal: at most %.1f MB, twice the text "
                "plus 40 MB)\n",
                bench::median(memory), goal);
    const double course = bench::median(memory) - bench::median(smallMemory);
    std::printf("  of which on a one-page course: %.1f MB; the course's own: %.1f MB, %.2f times "
                "the text\n",
                bench::median(smallMemory), course, course * 1048576.0 / text);
    std::printf("  goals: at most 1.2 times mdb-export (aim 1.0)\n");
    fs::remove_all(folder);
    return 0;
}
