// render_bench [ROUNDS [PAGE]]: course pages displayed on the main window, on an X server of
// its own (Xvfb), beside raw QPainter doing the same drawing, turn by turn in the same rounds
// (21 unless told; PAGE, from 1 to 6, times that page alone):
//
//   - the sample's most tag-heavy page (the lexicon, page 150: 1,200 tag lines);
//   - a page of 40 tables (ruled rows, shaded rows);
//   - a page of links (28 text links, 16 icon links);
//   - a page of 14 pictures and one of 60 (BMP, GIF, JPEG, ICO, WMF, EMF), displayed once
//     before the rounds: the rounds time their second display and later ones.
//
// The project's side of a round is the page display the pupil waits for: the link followed
// (the window reset, the markup rendered on the boxes, the page laid out) and the page's
// boxes painted with the link controls on them (the window's one painting pass). The peer draws the
// same calls with QPainter on an image of the text box's size (every text with its font and colour,
// every line, box and fill, in the mask mode where the page uses it, every picture already decoded)
// and paints that image on a plain window of the text frame's size, in the same way. The calls are
// taken from the same page rendered once on a picture box that notes them.
#include "app/windows.h"
#include "bench_support.h"
#include "course_table.h"
#include "platform/forms/frame.h"
#include "platform/forms/markup_box.h"
#include "platform/forms/picture_box.h"
#include "platform/recording/recording_services.h"
#include "renderer/render.h"
#include "renderer/render_state.h"
#include "viewer/multim.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace zorv;

namespace {

const char* const kPictures[] = {"prisme.gif",     "pendule.bmp",   "condensateur.wmf",
                                 "onde.emf",       "ampoule.ico",   "circuit.gif",
                                 "lentille.gif",   "mouvement.gif", "refraction.gif",
                                 "erlenmeyer.jpg", "atome.gif"};

std::string lines(const std::vector<std::string>& l) {
    std::string s;
    for (const std::string& x : l)
        s += x + "\r\n";
    return s;
}

std::string three(int n) {
    char b[8];
    std::snprintf(b, sizeof b, "%03d", n);
    return b;
}

// 40 tables of three rows of three cells: two ruled rows and a shaded one.
std::string tablesPage() {
    std::vector<std::string> l{"##SI10"};
    for (int t = 1; t <= 40; ++t) {
        l.push_back("Tableau " + std::to_string(t) + "¶");
        for (int row = 0; row < 3; ++row) {
            l.push_back("##TAB01020001");
            l.push_back("Grandeur " + std::to_string(row) + "¶");
            l.push_back("##TAB20039002");
            l.push_back("12,5 m·s-1¶");
            l.push_back("##TAB39059003");
            l.push_back("±0,1¶");
            l.push_back(row == 2 ? "##FINTAC01" : "##FINTAB");
        }
        l.push_back("##PIY008");
    }
    return lines(l);
}

// Text links and icon links, as many as the window's link controls hold.
std::string linksPage() {
    std::vector<std::string> l{"##SI10", "Voir aussi :¶"};
    for (int i = 1; i <= 28; ++i) {
        l.push_back("##LIERTle chapitre " + std::to_string(i) + "#PAG" + three(i % 6 + 1));
        l.push_back(i % 4 == 0 ? "¶" : " ");
    }
    l.push_back("¶");
    for (int i = 1; i <= 16; ++i)
        l.push_back("##LIERI" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "PAG" +
                    three(i % 6 + 1));
    l.push_back("¶");
    return lines(l);
}

// Pictures at their own size, `columns` side by side.
std::string picturesPage(int count, int columns) {
    std::vector<std::string> l{"##PLOUF", "##PLOUF"};
    for (int i = 0; i < count; ++i) {
        l.push_back("##POX" + three(150 * (i % columns)));
        l.push_back(std::string(i % columns == columns - 1 ? "##IXA" : "##IMA") +
                    kPictures[i % std::size(kPictures)]);
    }
    return lines(l);
}

class PageForm : public MarkupForm {
public:
    MarkupBox& code() override { return box; }
    MarkupBox box;
};

// A picture box that notes every drawing call it carries out.
class NotingBox : public PictureBox {
public:
    using PictureBox::PictureBox;
    std::vector<DrawOp> ops;

protected:
    void draw(const DrawOp& op) override {
        ops.push_back(op);
        PictureBox::draw(op);
    }
};

// The same calls with QPainter alone.
void drawRaw(QImage& image, const std::vector<DrawOp>& ops) {
    image.fill(Qt::white);
    QPainter p(&image);
    for (const DrawOp& op : ops) {
        p.setCompositionMode(op.mask ? QPainter::RasterOp_SourceAndDestination
                                     : QPainter::CompositionMode_SourceOver);
        switch (op.kind) {
        case DrawOp::Kind::Text:
            p.setFont(op.font);
            p.setPen(op.colour);
            p.drawText(op.a, op.text);
            break;
        case DrawOp::Kind::Segment:
            p.setPen(QPen(op.colour, op.width));
            p.drawLine(op.a, op.b);
            break;
        case DrawOp::Kind::Box:
            p.setPen(QPen(op.colour, op.width));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(op.a, op.b));
            break;
        case DrawOp::Kind::Fill:
            p.fillRect(QRectF(op.a, op.b).normalized().adjusted(0, 0, 1, 1), op.colour);
            break;
        case DrawOp::Kind::Picture:
            p.drawImage(op.target, op.picture);
            break;
        }
    }
}

// A plain window showing an image: the peer's page on screen.
class RawView : public QWidget {
public:
    const QImage* image = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (image) p.drawImage(0, 0, *image);
    }
};

double msOf(const std::function<void()>& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

struct Page {
    const char* name;
    int number;
    std::string markup;
    double goal;
    std::vector<DrawOp> ops;
    QSize size;
    std::vector<double> ours, raw;
};

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 21;
    const int only = argc > 2 ? std::atoi(argv[2]) : 0;
    bench::XServer x;
    if (!x.ok()) {
        std::fprintf(stderr, "render_bench: Xvfb did not start\n");
        return 1;
    }
    ::setenv("DISPLAY", x.display().c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    ::setenv("XDG_RUNTIME_DIR", ZORV_BINARY_DIR "/xdg-runtime", 1);
    char pattern[] = "/tmp/render-bench-XXXXXX";
    if (!::mkdtemp(pattern)) return 1;
    const fs::path folder = pattern;
    for (const char* name : kPictures) {
        const fs::path inProgram = fs::path(ZORV_PROGRAM_DIR) / name;
        const fs::path onDisc = fs::path(ZORV_SOURCE_DIR "/sample/disc/ZORVDATA") / name;
        fs::copy_file(fs::exists(inProgram) ? inProgram : onDisc, folder / name);
    }
    QFile lexicon(QStringLiteral(ZORV_SOURCE_DIR "/sample/pages/150.markup"));
    if (!lexicon.open(QIODevice::ReadOnly)) return 1;
    std::vector<Page> pages{
        {"a page of one line", 1, "Accueil\xC2\xB6\r\n", 0, {}, {}, {}, {}},
        {"tag-heavy page (lexicon)", 2, lexicon.readAll().toStdString(), 1.3, {}, {}, {}, {}},
        {"40 tables", 3, tablesPage(), 1.3, {}, {}, {}, {}},
        {"links", 4, linksPage(), 1.3, {}, {}, {}, {}},
        {"14 pictures, second display", 5, picturesPage(14, 2), 3, {}, {}, {}, {}},
        {"60 pictures, second display", 6, picturesPage(60, 4), 2, {}, {}, {}, {}},
    };
    mkmdb::writeGeneratedCourse(
        (folder / "ZORV.mdb").string(), 6, [](int p) { return "Page " + std::to_string(p); },
        [&](int p) { return pages[static_cast<std::size_t>(p - 1)].markup; });

    QApplication app(argc, argv);
    RecordingServices services(QString::fromStdString(folder.string()) + u'/');
    Windows windows(services.services());
    windows.start();
    Multim& m = windows.main();
    m.show();
    auto display = [&](const Page& p) {
        QString code = QStringLiteral("PAG%1").arg(p.number, 3, 10, QLatin1Char('0'));
        m.SuivreLien(code);
        // Painted as the window paints whatever the page changed, in one pass, and on the
        // X server.
        QCoreApplication::processEvents();
        QGuiApplication::sync();
    };

    // Each page displayed once (its pictures decoded), then its calls noted on a box of the
    // text box's size, with the window as the renderer's host.
    for (Page& p : pages) {
        display(p);
        NotingBox box(QStringLiteral("PictureTEXTE"));
        box.setWidth(m.PictureTEXTE->QWidget::width());
        box.setHeight(1000);
        box.setBackColor(0xFFFFFF);
        PageForm form;
        form.box.setText(QString::fromStdString(p.markup));
        EtatRendu& e = renderState();
        e.SurfaceDessin = &box;
        e.FormeSource = &form;
        e.EnImpression = 0;
        e.FinPage = 0;
        RendreCode();
        p.ops = std::move(box.ops);
        p.size = box.image().size();
        display(p); // the window's own state again
    }

    RawView view;
    view.setGeometry(m.frameqz->geometry());
    view.show();
    for (int round = 0; round < rounds; ++round)
        for (Page& p : pages) {
            if (only && p.number != only) continue;
            QImage image(p.size, QImage::Format_ARGB32_Premultiplied);
            view.image = &image;
            auto ours = [&] { p.ours.push_back(msOf([&] { display(p); })); };
            auto raw = [&] {
                p.raw.push_back(msOf([&] {
                    drawRaw(image, p.ops);
                    view.update();
                    QCoreApplication::processEvents();
                    QGuiApplication::sync();
                }));
            };
            if (round % 2) {
                raw();
                ours();
            } else {
                ours();
                raw();
            }
        }

    std::printf("%d rounds, the two sides alternated; medians in ms\n", rounds);
    for (const Page& p : pages) {
        if (p.ours.empty()) continue;
        const double a = bench::median(p.ours), b = bench::median(p.raw);
        std::printf("  %-28s display %7.2f  raw QPainter %7.2f  ratio %5.2f", p.name, a, b, a / b);
        if (p.goal > 0) std::printf(" (goal: at most %.1f)", p.goal);
        std::printf("  [%zu calls]\n", p.ops.size());
    }
    fs::remove_all(folder);
    return 0;
}
