#include "trace_run.h"

#include "paper_image.h"
#include "trace_images.h"
#include "trace_links.h"
#include "trace_quiz.h"

#include "platform/forms/markup_box.h"
#include "platform/forms/picture_box.h"
#include "platform/recording/recording_surface.h"
#include "platform/system/program_folder.h"
#include "renderer/render.h"
#include "renderer/render_host.h"
#include "renderer/render_state.h"

#include <QDir>
#include <QPrinter>

#include <functional>

namespace zorv {

namespace {

class Page : public MarkupForm {
public:
    explicit Page(const QByteArray& markup) { box_.setText(QString::fromUtf8(markup)); }
    MarkupBox& code() override { return box_; }

private:
    MarkupBox box_;
};

// The host of a page rendered alone: the only printer is the surface itself when printing; a
// question's answer controls stand in the surface drawn on.
class Host : public ImageTraceHost {
public:
    Host(InterfaceSurface* printerSurface, TraceLog* log, InterfaceSurface& text,
         const TraceOptions& options, AnswerControls* quiz)
        : ImageTraceHost(log, text, options.programFolder, options.drives),
          printer_(printerSurface), text_(text), quiz_(quiz) {}
    InterfaceSurface* printerSurface() override { return printer_; }
    AnswerControls* answerControls(const InterfaceSurface& surface) override {
        return &surface == &text_ ? quiz_ : nullptr;
    }

private:
    InterfaceSurface* printer_;
    InterfaceSurface& text_;
    AnswerControls* quiz_;
};

// Runs one rendering under the rendering contract, then leaves no reference behind.
void render(InterfaceSurface& surface, MarkupForm& form, const TraceOptions& options, TraceLog* log,
            const std::function<void(const EtatRendu&)>& after, AnswerControls* quiz = nullptr) {
    EtatRendu& e = renderState();
    if (options.freshState) e = EtatRendu{};
    Host host(options.printing ? &surface : nullptr, log, surface, options, quiz);
    installRenderHost(&host);
    e.SurfaceDessin = &surface;
    e.FormeSource = &form;
    e.EnImpression = options.printing ? -1 : 0;
    e.FinPage = 0;
    RendreCode();
    after(e);
    e.EnImpression = 0;
    e.SurfaceDessin = nullptr;
    e.FormeSource = nullptr;
    installRenderHost(nullptr);
}

} // namespace

QString traceMarkup(const QByteArray& markup, const TraceOptions& options) {
    TraceLog log;
    const bool question = options.question && !options.printing;
    TraceBox surface(question ? QStringLiteral("Picture2") : QStringLiteral("PictureTEXTE"), log,
                     question ? 7935 : 9000, 1000, [&](const QString& c) {
                         return readablePath(c, options.programFolder, options.drives);
                     });
    Page form(markup);
    QuizTrace quiz(log, surface.name());
    if (question) {
        // The box is cleared and made tall before each question, its controls hidden.
        surface.cls();
        surface.setHeight(4575);
    }
    render(
        surface, form, options, &log,
        [&](const EtatRendu& e) {
            const InterfaceSurface* drawn = e.SurfaceDessin ? e.SurfaceDessin : &surface;
            log.add(QStringLiteral("end surface=%1 x=%2 y=%3 finpage=%4")
                        .arg(drawn->name(), traceTwips(drawn->currentX()),
                             traceTwips(drawn->currentY()), QString::number(e.FinPage)));
        },
        question ? &quiz : nullptr);
    return log.text();
}

QImage printMarkup(const QByteArray& markup, TraceOptions options) {
    options.printing = true;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat); // never started: the sheet is an image
    printer.setResolution(kPaperDotsPerInch);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QSizeF(600 / 96.0, 297 / 25.4), QPageSize::Inch));
    PaperImage paper(printer);
    Page form(markup);
    render(paper, form, options, nullptr, [](const EtatRendu&) {});
    paper.endDoc();
    return paper.drawn();
}

bool readTraceOptions(const QStringList& args, TraceOptions& options, QStringList& files) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--print")) {
            options.printing = true;
        } else if (a == QLatin1String("--question")) {
            options.question = true;
        } else if (a == QLatin1String("--program")) {
            if (++i >= args.size()) return false;
            options.programFolder = withSeparator(QDir(args[i]).absolutePath());
        } else if (a == QLatin1String("--drive")) {
            if (++i >= args.size()) return false;
            const QString& d = args[i];
            if (d.size() < 3 || d[1] != u'=' || !d[0].isLetter() || d[0].unicode() > 127)
                return false;
            options.drives.set(static_cast<char>(d[0].toUpper().unicode()),
                               QDir(d.mid(2)).absolutePath());
        } else {
            files << a;
        }
    }
    return true;
}

QImage drawMarkup(const QByteArray& markup, const TraceOptions& options) {
    PictureBox box(QStringLiteral("PictureTEXTE"));
    box.setWidth(600);
    box.setHeight(1000);
    box.setBackColor(rgb(255, 255, 255));
    Page form(markup);
    render(box, form, options, nullptr, [](const EtatRendu&) {});
    return box.image().copy();
}

} // namespace zorv
