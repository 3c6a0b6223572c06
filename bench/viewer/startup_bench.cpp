// Start-up on a generated 2,000-page course, from process start to page 1 rendered, beside
// `mdb-export ZORV.mdb Cours > /dev/null` on the same file in the same run.
//
//   startup_bench [PAGES]          generates the course, times both, prints the ratio
//   startup_bench --child FOLDER   (internal) starts the viewer on FOLDER and ends after page 1
#include "app/windows.h"
#include "course_table.h"
#include "platform/forms/text_box.h"
#include "platform/system_services.h"
#include "viewer/multim.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

int child(int argc, char** argv) {
    QApplication app(argc, argv);
    zorv::SystemServices system(QString::fromLocal8Bit(argv[2]) + u'/');
    zorv::Windows windows(system.services());
    zorv::Multim& multim = windows.main();
    multim.Form_Load();
    return multim.TextID->text() == QStringLiteral("1") ? 0 : 3;
}

// About 5 KB of markup: style tags and text runs of a course page.
std::string markupOf(int page) {
    std::string s =
        "##SI14\r\n##GRAS1\r\nPage " + std::to_string(page) + "\xC2\xB6\r\n##GRAS0\r\n##SI10\r\n";
    while (s.size() < 5000)
        s += "La vitesse de la lumière dans le vide vaut environ 300 000 km/s ; "
             "l'énergie d'un photon est proportionnelle à sa fréquence.\xC2\xB6\r\n";
    return s;
}

void writeCourseDb(const std::string& path, int pages) {
    zorv::mkmdb::writeGeneratedCourse(
        path, pages, [](int p) { return "Page " + std::to_string(p); }, markupOf);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Milliseconds of one run of the program, its output thrown away; -1 when it failed.
double timeIt(const QString& program, const QStringList& arguments) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    p.start(program, arguments);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--child") return child(argc, argv);

    QCoreApplication app(argc, argv);
    const int pages = argc > 1 ? std::atoi(argv[1]) : 2000;
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("ZORV.mdb"));
    writeCourseDb(base.toStdString(), pages);

    std::vector<double> startups, exports;
    for (int i = 0; i < 5; ++i) {
        double d = timeIt(QCoreApplication::applicationFilePath(),
                          {QStringLiteral("--child"), dir.path()});
        double e = timeIt(QStringLiteral("mdb-export"), {base, QStringLiteral("Cours")});
        if (d < 0 || e < 0) {
            std::fprintf(stderr, "startup_bench: a run failed (start-up %.1f, mdb-export %.1f)\n",
                         d, e);
            return 1;
        }
        startups.push_back(d);
        exports.push_back(e);
    }
    const double d = median(startups), e = median(exports);
    std::printf("course: %d pages, %.1f MB\n", pages, QFileInfo(base).size() / (1024.0 * 1024.0));
    std::printf("start-up to page 1 (median of 5): %8.1f ms\n", d);
    std::printf("mdb-export Cours   (median of 5): %8.1f ms\n", e);
    std::printf("ratio: %.2f (goal: at most 1.5)\n", d / e);
    return 0;
}
