// Keyword search over a generated 2,000-page course (about 5 KB of markup a page), beside
// `grep -ci` of the query's words over the same markup exported to one file, in the same
// run, the two alternated round by round.
//
//   search_bench [PAGES [ROUNDS]]
//
// Each round times, in this order: the first search of an opening (the table's markup read
// from the search window's data control and folded, then searched, the results sorted), a
// later search of the same opening (searched and sorted), and grep. It prints the medians and
// their ratios, for a query whose words are on every page (every page listed) and for one
// whose second word is on none (every page searched to its end, nothing listed).
#include "course_table.h"
#include "platform/data/data_control.h"
#include "platform/forms/list_box.h"
#include "viewer/page_search.h"
#include "viewer/search_words.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace zorv;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One search as the window runs it once the table is in memory; returns the entries listed.
std::size_t search(const SearchTable& table, const QStringList& words) {
    std::vector<ListBox::Entry> entries;
    for (int rank : table.find(words, true))
        entries.push_back({table.record(rank).titre, table.record(rank).page});
    ListBox list(true);
    list.addEntries(std::move(entries));
    return static_cast<std::size_t>(list.listCount());
}

// Milliseconds of one grep run; -1 when it failed. Its count goes to `lines`.
double timeGrep(const QStringList& arguments, QByteArray& lines) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    p.start(QStringLiteral("grep"), arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() > 1)
        return -1;
    const double ms = timer.nsecsElapsed() / 1e6;
    lines = p.readAllStandardOutput().trimmed();
    return ms;
}

struct Figures {
    std::vector<double> first, later, grep;
    std::size_t listed = 0;
    QByteArray grepLines;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int pages = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 11;
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("ZORV.mdb"));
    mkmdb::writeGeneratedCourse(
        base.toStdString(), pages,
        [](int p) { return "Page " + std::to_string(p) + " : la physique au lycée"; },
        [](int p) { return mkmdb::generatedMarkup(p); });

    DataControl data;
    data.setDatabaseName(base.toStdString());
    data.setRecordSource("Cours");
    if (!data.refresh()) {
        std::fprintf(stderr, "search_bench: %s\n", data.errorText().c_str());
        return 1;
    }
    const QString exported = dir.filePath(QStringLiteral("markup.txt"));
    {
        QFile out(exported);
        if (!out.open(QIODevice::WriteOnly)) return 1;
        for (int rank = 0; rank < data.recordCount(); ++rank)
            out.write(data.fieldAt(rank, "fpc").data(),
                      static_cast<qint64>(data.fieldAt(rank, "fpc").size()));
    }

    const QString queries[] = {QStringLiteral("ÉNERGIE réfraction"),
                               QStringLiteral("énergie neutrino")};
    Figures figures[2];
    for (int round = 0; round < rounds; ++round) {
        for (int q = 0; q < 2; ++q) {
            Figures& f = figures[q];
            const QStringList words = *queryWords(queries[q]);
            QElapsedTimer timer;
            timer.start();
            const SearchTable table = SearchTable::read(data);
            f.listed = search(table, words);
            f.first.push_back(timer.nsecsElapsed() / 1e6);
            timer.restart();
            if (search(table, words) != f.listed) return 1;
            f.later.push_back(timer.nsecsElapsed() / 1e6);
            QStringList arguments{QStringLiteral("-ci")};
            for (const QString& w : words)
                arguments << QStringLiteral("-e") << w;
            arguments << exported;
            const double g = timeGrep(arguments, f.grepLines);
            if (g < 0) {
                std::fprintf(stderr, "search_bench: grep failed\n");
                return 1;
            }
            f.grep.push_back(g);
        }
    }

    std::printf("course: %d pages, %.1f MB of markup; %d rounds, medians\n", pages,
                QFile(exported).size() / (1024.0 * 1024.0), rounds);
    for (int q = 0; q < 2; ++q) {
        const Figures& f = figures[q];
        const double first = median(f.first), later = median(f.later), grep = median(f.grep);
        std::printf("\n\"%s\", all words: %zu pages listed; grep -ci -e ... -e ...: %s lines\n",
                    queries[q].toUtf8().constData(), f.listed, f.grepLines.constData());
        std::printf("  first search of an opening  %8.1f ms   ratio to grep %.2f\n", first,
                    first / grep);
        std::printf("  later search                %8.1f ms   ratio to grep %.2f\n", later,
                    later / grep);
        std::printf("  grep -ci                    %8.1f ms\n", grep);
    }
    std::printf("\ngoal: at most 1.0 times grep\n");
    return 0;
}
