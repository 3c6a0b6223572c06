// render_bench [SECONDS]: pages per second of a page mixing text runs and style tags,
// rendered on the picture box, against drawing the same runs directly with QPainter on an
// image of the same size in the same run; then the same for a page ten times as long, to
// show that rendering is linear in the markup's length.
#include "platform/forms/markup_box.h"
#include "platform/forms/picture_box.h"
#include "renderer/render.h"
#include "renderer/render_state.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetricsF>

#include <cstdio>
#include <functional>
#include <vector>

using namespace zorv;

namespace {

// A course-like page: paragraphs of runs with style changes, centred titles, colours, faces.
QString page(int lines) {
    const QStringList pattern{
        QStringLiteral("##SI16"),
        QStringLiteral("##BOL1"),
        QStringLiteral("##C002"),
        QStringLiteral("##ALCE"),
        QStringLiteral("Les ondes mécaniques progressives¶"),
        QStringLiteral("##ALGA"),
        QStringLiteral("##SI10"),
        QStringLiteral("##BOL0"),
        QStringLiteral("##C000"),
        QStringLiteral("Une onde mécanique est le phénomène de propagation "),
        QStringLiteral("##ITA1"),
        QStringLiteral("d'une perturbation"),
        QStringLiteral("##ITA0"),
        QStringLiteral(" dans un milieu matériel¶"),
        QStringLiteral("sans transport de matière, avec transport d'énergie.¶"),
        QStringLiteral("##C005"),
        QStringLiteral("##UND1"),
        QStringLiteral("Célérité"),
        QStringLiteral("##UND0"),
        QStringLiteral("##C000"),
        QStringLiteral(" : v = d / t¶"),
        QStringLiteral("##FONT02"),
        QStringLiteral("Exemple : la houle, le son, "),
        QStringLiteral("##FONT01"),
        QStringLiteral("l"),
        QStringLiteral("##FONT00"),
        QStringLiteral(" la longueur d'onde.¶"),
        QStringLiteral("¶"),
    };
    QString markup;
    for (int i = 0; i < lines; ++i)
        markup += pattern[i % pattern.size()] + QStringLiteral("\r\n");
    return markup;
}

class Form : public MarkupForm {
public:
    MarkupBox& code() override { return box; }
    MarkupBox box;
};

struct Run {
    QString text;
    QFont font;
    QColor colour;
    QPointF at; // pixels, top-left
};

// The picture box, noting every run it prints so the same runs can be drawn directly.
class NotingBox : public PictureBox {
public:
    using PictureBox::PictureBox;
    void print(const QString& text, bool lineEnd = false) override {
        if (noting && !text.isEmpty())
            runs.push_back({text, qtFontNow(),
                            QColor(redOf(foreColor()), greenOf(foreColor()), blueOf(foreColor())),
                            QPointF(currentX() / 15, currentY() / 15)});
        PictureBox::print(text, lineEnd);
    }
    bool noting = false;
    std::vector<Run> runs;
};

void renderOnce(NotingBox& box, Form& form) {
    box.cls();
    EtatRendu& e = renderState();
    e.SurfaceDessin = &box;
    e.FormeSource = &form;
    e.EnImpression = 0;
    e.FinPage = 0;
    RendreCode();
}

// The same runs straight onto an image: font, pen, measure (to advance, as a direct
// implementation must) and draw.
void drawDirect(QImage& img, const std::vector<Run>& runs, bool measure) {
    img.fill(Qt::white);
    QPainter p(&img);
    const QFont* current = nullptr;
    std::optional<QFontMetricsF> m;
    double advance = 0;
    for (const Run& r : runs) {
        if (!current || *current != r.font) {
            p.setFont(r.font);
            m.emplace(r.font, &img);
            current = &r.font;
        }
        p.setPen(r.colour);
        if (measure) advance += m->horizontalAdvance(r.text);
        p.drawText(QPointF(r.at.x(), r.at.y() + m->ascent()), r.text);
    }
    if (advance < 0) std::puts("");
}

// Seconds per call of f, the best of several rounds: the rounds of the three measures
// alternate, so a busy machine weighs on all of them alike.
double secondsPerCall(const std::function<void()>& f, int calls) {
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < calls; ++i)
        f();
    return t.nsecsElapsed() / 1e9 / calls;
}

struct Figures {
    double pages;
    double direct;
    double drawOnly;
    size_t runs;
};

Figures measure(int lines, double seconds) {
    Form form;
    form.box.setText(page(lines));
    NotingBox box(QStringLiteral("PictureTEXTE"));
    box.setWidth(600);
    box.setHeight(1000);
    // Size the box to the page once, so that every rendering keeps all it draws and ends at
    // the same height (no reallocation from one rendering to the next).
    renderOnce(box, form);
    box.noting = true;
    renderOnce(box, form);
    box.noting = false;
    QImage img(box.image().size(), QImage::Format_RGB32);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    const auto render = [&] { renderOnce(box, form); };
    const auto direct = [&] { drawDirect(img, box.runs, true); };
    const auto drawOnly = [&] { drawDirect(img, box.runs, false); };
    // Calls per round: about a tenth of a second of rendering.
    const int calls = std::max(1, static_cast<int>(0.1 / secondsPerCall(render, 3)));
    double best[3] = {1e9, 1e9, 1e9};
    QElapsedTimer total;
    total.start();
    while (total.nsecsElapsed() < seconds * 1e9) {
        best[0] = std::min(best[0], secondsPerCall(render, calls));
        best[1] = std::min(best[1], secondsPerCall(direct, calls));
        best[2] = std::min(best[2], secondsPerCall(drawOnly, calls));
    }
    return {1 / best[0], 1 / best[1], 1 / best[2], box.runs.size()};
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 2.0;
    const Figures a = measure(300, seconds);
    const Figures b = measure(3000, seconds);
    std::printf("300-line page (%zu runs): %.1f pages/s rendered, %.1f direct "
                "(measure and draw), %.1f direct (draw only)\n",
                a.runs, a.pages, a.direct, a.drawOnly);
    std::printf("  ratio to direct drawing: %.2f (measure and draw), %.2f (draw only)\n",
                a.direct / a.pages, a.drawOnly / a.pages);
    std::printf("3000-line page (%zu runs): %.2f pages/s rendered, ratio %.2f / %.2f\n", b.runs,
                b.pages, b.direct / b.pages, b.drawOnly / b.pages);
    std::printf("  time per line: %.2f us at 300 lines, %.2f us at 3000 lines (x%.2f)\n",
                1e6 / (a.pages * 300), 1e6 / (b.pages * 3000), a.pages * 300 / (b.pages * 3000));
    return 0;
}
