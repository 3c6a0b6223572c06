// Keyword search in the search window over a generated 2,000-page course (about 5 KB of
// markup a page), from the click on "Rechercher" to the result painted, beside `grep -ci` of
// the query's words over the same markup exported to one file, in the same run, the two
// alternated round by round. Run it on a real X server (see bench/README.md).
//
//   search_bench [PAGES [ROUNDS]]
//   search_bench --child FOLDER QUERY   (internal: one run of the program, see below)
//
// Each round starts the program anew in a child process (the main window on the course, not
// timed) and, with "Tous les mots" ticked, times there: opening the search window (its data
// control reads the table), the first search of the run (the table's markup read and folded,
// then searched, the list filled and painted), a later search in the same window, and the
// first search of a second opening of the window; then grep runs. It prints the medians and
// their ratios to grep's, for a query whose words are on every page (every page listed) and
// for one whose second word is on none (every page searched to its end, nothing listed).
#include "course_table.h"
#include "platform/forms/command_button.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/text_box.h"
#include "platform/recording/recording_services.h"
#include "viewer/coordon.h"
#include "viewer/multim.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPaintEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zorv;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Tells when a widget has been painted.
class Painted : public QObject {
public:
    explicit Painted(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) done = true;
        return false;
    }
    bool done = false;
};

void runUntil(const Painted& painted, const QElapsedTimer& timer) {
    while (!painted.done && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Milliseconds from the click on "Rechercher" to the result painted: the list, or the
// "Aucune page trouvée" line.
double timeSearch(Coordon& w, int& listed) {
    Painted list(w.List2->viewport()), label(w.Label2);
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    runUntil(w.List2->listCount() > 0 ? list : label, timer);
    listed = w.List2->listCount();
    return timer.nsecsElapsed() / 1e6;
}

// The window opened and painted, the query typed; returns the milliseconds of the opening.
double open(std::unique_ptr<Coordon>& w, const Services& services, Multim& main,
            const QString& query) {
    QElapsedTimer timer;
    timer.start();
    w = std::make_unique<Coordon>(services, main);
    Painted painted(w.get());
    w->Form_Load();
    w->show();
    runUntil(painted, timer);
    const double ms = timer.nsecsElapsed() / 1e6;
    w->Text1->setText(query);
    w->Checkmots->setValue(1);
    return ms;
}

// One run of the program: prints "opening first later reopened listed".
int child(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[2]) + u'/';
    const QString query = QString::fromUtf8(argv[3]);
    RecordingServices recorded(folder);
    struct NoWindows : WindowOpener {
        void openTest() override {}
        void openCalculator(CalculatorFrom) override {}
        void openSearch() override {}
        void openOrderForm() override {}
        void openUpdate() override {}
    } opener;
    Multim main(recorded.services(), opener);
    main.Form_Load();
    main.show();
    QTest::qWait(100);

    std::unique_ptr<Coordon> w;
    int listed = 0, again = 0;
    const double opening = open(w, recorded.services(), main, query);
    const double first = timeSearch(*w, listed);
    const double later = timeSearch(*w, again);
    open(w, recorded.services(), main, query);
    const double reopened = timeSearch(*w, again);
    if (again != listed) return 3;
    std::printf("%.3f %.3f %.3f %.3f %d\n", opening, first, later, reopened, listed);
    return 0;
}

// Runs a program; its standard output goes to `out`. Milliseconds, -1 when it failed.
double run(const QString& program, const QStringList& arguments, QByteArray& out) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    p.start(program, arguments);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() > 1)
        return -1;
    const double ms = timer.nsecsElapsed() / 1e6;
    out = p.readAllStandardOutput().trimmed();
    return ms;
}

struct Figures {
    std::vector<double> opening, first, later, reopened, grep;
    int listed = 0;
    QByteArray grepLines;
};

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--child") return child(argc, argv);

    QCoreApplication app(argc, argv);
    const int pages = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 11;
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("ZORV.mdb"));
    std::string markup;
    mkmdb::writeGeneratedCourse(
        base.toStdString(), pages,
        [](int p) { return "Page " + std::to_string(p) + " : la physique au lycée"; },
        [&](int p) {
            std::string m = mkmdb::generatedMarkup(p);
            markup += m;
            return m;
        });
    const QString exported = dir.filePath(QStringLiteral("markup.txt"));
    {
        QFile out(exported);
        if (!out.open(QIODevice::WriteOnly)) return 1;
        out.write(markup.data(), static_cast<qint64>(markup.size()));
    }

    const QString queries[] = {QStringLiteral("ÉNERGIE réfraction"),
                               QStringLiteral("énergie neutrino")};
    Figures figures[2];
    for (int round = 0; round < rounds; ++round) {
        for (int q = 0; q < 2; ++q) {
            Figures& f = figures[q];
            QByteArray out;
            if (run(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--child"), dir.path(), queries[q]}, out) < 0) {
                std::fprintf(stderr, "search_bench: the program failed\n");
                return 1;
            }
            double v[4];
            if (std::sscanf(out.constData(), "%lf %lf %lf %lf %d", &v[0], &v[1], &v[2], &v[3],
                            &f.listed) != 5)
                return 1;
            f.opening.push_back(v[0]);
            f.first.push_back(v[1]);
            f.later.push_back(v[2]);
            f.reopened.push_back(v[3]);

            QStringList arguments{QStringLiteral("-ci")};
            for (const QString& word : queries[q].toLower().split(u' '))
                arguments << QStringLiteral("-e") << word;
            arguments << exported;
            const double g = run(QStringLiteral("grep"), arguments, f.grepLines);
            if (g < 0) {
                std::fprintf(stderr, "search_bench: grep failed\n");
                return 1;
            }
            f.grep.push_back(g);
        }
    }

    std::printf("course: %d pages, %.1f MB of markup; %d rounds, medians\n", pages,
                markup.size() / (1024.0 * 1024.0), rounds);
    for (int q = 0; q < 2; ++q) {
        const Figures& f = figures[q];
        const double grep = median(f.grep);
        std::printf("\n\"%s\", Tous les mots: %d pages listed; grep -ci -e .. -e ..: %s lines\n",
                    queries[q].toUtf8().constData(), f.listed, f.grepLines.constData());
        auto line = [&](const char* what, const std::vector<double>& v) {
            std::printf("  %-46s %8.1f ms   ratio %.2f\n", what, median(v), median(v) / grep);
        };
        line("first search of the run (markup read)", f.first);
        line("later search, same opening", f.later);
        line("first search of a later opening", f.reopened);
        line("opening the window (its table read)", f.opening);
        std::printf("  %-46s %8.1f ms\n", "grep -ci", grep);
    }
    std::printf("\ngoal: a search at most 1.0 times grep\n");
    return 0;
}
