// bench-data [PAGES [BYTES_PER_PAGE [ROUNDS]]]: the course table opened and indexed as the
// start-up does it, as a whole process, beside the floor of any reader (one pass of libmdb
// over the table in one process, bench-mdb-floor) and `mdb-export FILE Cours > /dev/null`,
// turn by turn in the same rounds. A course of PAGES records (2,000 unless told) of about
// BYTES_PER_PAGE bytes of markup (5,000) is generated first. Prints the medians of ROUNDS
// rounds (11), their ratios, and the peak memory of the opening beside the table's text.
//
//   bench-data --index FILE   (one round of the opening: what the benchmark times)
#include "bench_course.h"
#include "bench_support.h"
#include "common/numbers.h"
#include "platform/data/data_control.h"
#include "viewer/position_table.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace zorv;

namespace {

// The data control opened on the table, and both lookup tables built from each record's
// numbers as the start-up reads them (the text its bound box would show, by the common rule).
int openAndIndex(const std::string& file) {
    DataControl dc;
    dc.setDatabaseName(file);
    dc.setRecordSource("Cours");
    if (!dc.refresh()) return 1;
    PositionTable byNumber, byIndex;
    const int n = dc.recordCount();
    byNumber.create(n);
    byIndex.create(n);
    auto number = [&](int rank, std::string_view field) -> std::optional<std::int32_t> {
        const std::string_view text = dc.fieldAt(rank, field);
        const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        const auto v = wholeTextNumber(shown.toStdString());
        if (!v) return std::nullopt;
        return toInt16(*v);
    };
    for (int i = 0; i < n; ++i) {
        if (auto p = number(i, "Numeropage")) byNumber.enter(*p, static_cast<std::int16_t>(i));
        if (auto p = number(i, "Index")) byIndex.enter(*p, static_cast<std::int16_t>(i));
    }
    dc.setAbsolutePosition(n - 1);
    return byNumber.upperBound() == n ? 0 : 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--index") return openAndIndex(argv[2]);
    const int pages = argc > 1 ? std::atoi(argv[1]) : 2000;
    const std::size_t bytes = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 5000;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 11;
    char pattern[] = "/tmp/bench-data-XXXXXX";
    if (!::mkdtemp(pattern)) return 1;
    const fs::path folder = pattern;
    const std::string file = (folder / "ZORV.mdb").string();
    bench::writeCourse(file, pages, bytes);
    const long long text = bench::tableTextBytes(file);
    if (text < 0) return 1;

    std::vector<double> memory;
    auto timed = [](const bench::Run& r) { return r.status == 0 ? r.ms : -1; };
    const std::vector<bench::Contender> contenders{
        {"open and index (data control)",
         [&] {
             const bench::Run r = bench::runProcess({argv[0], "--index", file});
             memory.push_back(r.maxRssKb / 1024.0);
             return timed(r);
         }},
        {"libmdb, one pass (floor)",
         [&] {
             return timed(
                 bench::runProcess({ZORV_BINARY_DIR "/bench/data/bench-mdb-floor", file, "Cours"}));
         }},
        {"mdb-export FILE Cours",
         [&] {
             return timed(bench::runProcess({"mdb-export", file, "Cours"}));
         }},
    };
    const auto times = bench::alternate(contenders, rounds);
    std::printf("course: %d pages, %.1f MB file, %.1f MB of text (UTF-8)\n", pages,
                fs::file_size(file) / 1048576.0, text / 1048576.0);
    bench::report(contenders, times);
    std::printf("  peak memory of the opening (its process and the reading child): median "
                "%.1f MB, %.2f times the text\n",
                bench::median(memory), bench::median(memory) * 1048576.0 / text);
    std::printf("  goal: at most 1.3 times the floor\n");
    fs::remove_all(folder);
    return 0;
}
