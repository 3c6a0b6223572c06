// Printing course pages on the recording printer: the set-up dialog, the range of the page on
// screen sheet by sheet with its footers, the numbers no record carries, the renderer's
// printer, and the page on screen left as it was. One range also goes to a real PDF file.
#include "viewer_fixture.h"

#include "platform/forms/frame.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/scripted_control.h"
#include "platform/forms/system_printer.h"
#include "platform/forms/text_box.h"
#include "renderer/render_state.h"
#include "viewer/settings.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdio>

using namespace zorv;
using namespace zorv::test;

namespace {

CoursePage page(int number, std::initializer_list<std::string> lines, int debut = 0, int fin = 0) {
    CoursePage p(std::to_string(number), std::to_string(number), markupOf(lines));
    p.imprimable = true;
    p.debutimp = debut;
    p.finimp = fin;
    return p;
}

std::vector<CoursePage> course() {
    return {
        page(1, {"Accueil¶"}),
        page(12, {"Page douze¶"}),
        page(13, {"##TITBARChapitre 3", "Page treize¶"}),
        page(14, {"##VIDEOmontage.avi", "##LIERF01", "##ADMENMenu#PAG001", "Page quatorze¶"}),
        page(16, {"##TAB01020001", "##DECLIG1.25", "##FINTAC03"}),
        page(20, {"Un seul¶"}, 12, 12),
        page(21, {"Trois¶"}, 12, 14),
        page(22, {"A l'envers¶"}, 14, 12),
        page(23, {"Des trous¶"}, 13, 17), // no page 15; 17 beyond the table
        page(24, {"Ombre¶"}, 16, 16),
    };
}

QString footer(int sheet = 0) {
    return sheet ? piedDePage() + QStringLiteral(" - page %1").arg(sheet) : piedDePage();
}

class Printing : public ::testing::Test {
protected:
    void SetUp() override {
        v.course(course());
        ASSERT_EQ(v.start(), std::nullopt);
        m = &v.window();
    }
    void show(int number) {
        QString code = QStringLiteral("PAG%1").arg(number, 3, 10, QChar(u'0'));
        m->SuivreLien(code);
        ASSERT_EQ(v.shownPage(), QString::number(number));
    }
    // Clicks the print button on page `number` and gives the lines it wrote, each print line
    // reduced to its text.
    std::vector<std::string> print(int number) {
        show(number);
        return click();
    }
    // The same on the page on screen.
    std::vector<std::string> click() {
        v.recorded.log.clear();
        m->CommandIMPRIME_Click();
        std::vector<std::string> out;
        static const QRegularExpression text(
            QStringLiteral(R"(^print .* text=("(?:[^"\\]|\\.)*"))"));
        for (const QString& l : v.recorded.log.lines()) {
            const auto t = text.match(l);
            if (t.hasMatch())
                out.push_back("print " + t.captured(1).toStdString());
            else if (!l.startsWith(QLatin1String("line")))
                out.push_back(l.toStdString());
        }
        return out;
    }
    static std::string quoted(const QString& s) { return '"' + s.toStdString() + '"'; }

    Viewer v;
    Multim* m = nullptr;
};

using Lines = std::vector<std::string>;

TEST_F(Printing, OnePageWithItsFooter) {
    const Lines expected = {
        "dialog kind=printer answer=OK",
        "origin x=-1000 y=0", // 9000 twips centred on 11000
        "print \"\"",
        "print \"Page douze\"",
        "print " + quoted(footer()),
        "enddoc",
    };
    EXPECT_EQ(print(20), expected);
    // The footer: 8 points, plain, black, centred on the sheet, two lines above its bottom.
    const QString f = footer();
    const int x = -1000 + (11000 - 80 * static_cast<int>(f.size())) / 2;
    const QString line = QStringLiteral("print x=%1 y=14616 text=%2 font=\"Arial\" size=8 bold=0 "
                                        "italic=0 underline=0 color=#000000")
                             .arg(x)
                             .arg(QString::fromStdString(quoted(f)));
    EXPECT_TRUE(v.recorded.log.lines().contains(line)) << v.recorded.log.text().toStdString();
    EXPECT_EQ(v.shownPage(), QStringLiteral("20")) << "the record is put back";
    EXPECT_EQ(renderState().EnImpression, 0);
    EXPECT_EQ(m->mousePointer(), 0);
}

TEST_F(Printing, ARangeOfThreeSheets) {
    Lines kept;
    for (const std::string& l : print(21))
        if (l != "print \"\"" && l.rfind("dialog", 0) != 0) kept.push_back(l);
    const Lines expected = {
        "origin x=-1000 y=0",
        "print \"Page douze\"",
        "print " + quoted(footer(1)),
        "newpage",
        "origin x=-1000 y=0",
        "print \"Page treize\"",
        "print " + quoted(footer(2)),
        "newpage",
        "origin x=-1000 y=0",
        "picture x=0 y=0 w=1215 h=210 src=\"ImageList2:1\"", // the menu button on paper
        "print \"Page quatorze\"",
        "print " + quoted(footer(3)),
        "enddoc",
    };
    EXPECT_EQ(kept, expected);
    EXPECT_EQ(v.recorded.printer.documents, 1);
    EXPECT_EQ(v.shownPage(), QStringLiteral("21"));
}

TEST_F(Printing, FirstAfterLastStartsNoDocument) {
    EXPECT_EQ(print(22), Lines{"dialog kind=printer answer=OK"});
    EXPECT_EQ(v.recorded.printer.documents, 0);
    EXPECT_EQ(v.shownPage(), QStringLiteral("22"));
}

// A number of the range that no record carries (15, inside the table; 17, beyond it) prints
// no sheet and takes no sheet number; the document still ends once.
TEST_F(Printing, NumbersNoRecordCarriesPrintNothing) {
    Lines texts;
    int newpages = 0, enddocs = 0;
    for (const std::string& l : print(23)) {
        if (l.rfind("print \"", 0) == 0 && l != "print \"\"") texts.push_back(l);
        newpages += l == "newpage";
        enddocs += l == "enddoc";
    }
    const Lines expected = {"print \"Page treize\"", "print " + quoted(footer(1)),
                            "print \"Page quatorze\"", "print " + quoted(footer(2)),
                            "print " + quoted(footer(3))};
    EXPECT_EQ(texts, expected) << "page 16 draws only a table";
    EXPECT_EQ(newpages, 2);
    EXPECT_EQ(enddocs, 1);
    EXPECT_EQ(v.shownPage(), QStringLiteral("23"));
}

TEST_F(Printing, TheDialogComesBackAfterCancel) {
    v.messages.answers.push_back(msg::AnswerCancel);
    v.messages.answers.push_back(msg::AnswerCancel);
    v.messages.answers.push_back(msg::AnswerOk);
    const Lines lines = print(20);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 4),
              (Lines{"dialog kind=printer answer=Cancel", "dialog kind=printer answer=Cancel",
                     "dialog kind=printer answer=OK", "origin x=-1000 y=0"}));
    EXPECT_EQ(v.recorded.printer.documents, 1);
}

TEST_F(Printing, NoPrinterSystemSaysSoOnce) {
    v.messages.answers.push_back(kFail);
    EXPECT_EQ(print(21), (Lines{"dialog kind=printer answer=Fail",
                                "msgbox title=\"Impression impossible\" text=\"Aucune imprimante "
                                "n'est disponible.\" style=48 answer=1"}));
    EXPECT_EQ(v.recorded.printer.documents, 0);
}

// A printer that cannot start a document refuses every drawing: nothing is written, and the
// page on screen keeps its record.
TEST_F(Printing, APrinterOffLinePrintsNothingAndKeepsThePage) {
    v.recorded.printer.setAvailable(false);
    for (const std::string& l : print(21))
        EXPECT_TRUE(l.rfind("print", 0) != 0 && l != "enddoc" && l != "newpage") << l;
    EXPECT_EQ(v.recorded.printer.documents, 0);
    EXPECT_EQ(v.shownPage(), QStringLiteral("21"));
    EXPECT_EQ(m->mousePointer(), 0);
}

// The renderer is handed the printer: lines on paper are 3 dots wide and the shading of a
// table row steps by 3 dots of 15 twips, not by the screen's pixel.
TEST_F(Printing, TheRendererDrawsWithThePrintersLines) {
    show(24);
    v.recorded.log.clear();
    m->CommandIMPRIME_Click();
    QStringList fills;
    for (const QString& l : v.recorded.log.lines())
        if (l.startsWith(QLatin1String("line kind=fill"))) fills << l;
    ASSERT_GE(fills.size(), 3);
    EXPECT_TRUE(fills[0].contains(QLatin1String(" y1=0 ")) &&
                fills[0].contains(QLatin1String("width=3")))
        << fills[0].toStdString();
    EXPECT_TRUE(fills[1].contains(QLatin1String(" y1=45 "))) << fills[1].toStdString();
    EXPECT_TRUE(fills[2].contains(QLatin1String(" y1=90 "))) << fills[2].toStdString();
}

// The printed pages' tags do not reach the page on screen: its caption, its video, its
// floating-menu table and last button, and its record are as they were.
TEST_F(Printing, ThePageOnScreenStaysAsItWas) {
    show(21);
    EtatRendu& etat = renderState();
    etat.BoutonFlottant = 5;
    etat.FichierVideo = QStringLiteral("avant.avi");
    m->MenusFlottants.set(5, 0, 1, QStringLiteral("Sur l'écran"));
    const QString caption = m->windowTitle();
    click();
    EXPECT_EQ(m->windowTitle(), caption);
    EXPECT_EQ(etat.FichierVideo, QStringLiteral("avant.avi"));
    EXPECT_FALSE(visibleFlag(*m->label15));
    EXPECT_EQ(m->PICTUREILLUS->borderStyle(), 0);
    EXPECT_EQ(etat.BoutonFlottant, 5);
    EXPECT_EQ(m->MenusFlottants.get(5, 0, 1), QStringLiteral("Sur l'écran"));
    EXPECT_TRUE(m->MenusFlottants.get(20, 0, 1).isEmpty());
    EXPECT_EQ(v.shownPage(), QStringLiteral("21"));
}

// The same range on the system's printer, to a PDF file: three pages, each with its text and
// its footer.
class PdfViewer : public Viewer {
public:
    explicit PdfViewer(QString file) : pdf(std::move(file)) {}
    SystemPrinter pdf;

protected:
    std::unique_ptr<Multim> create(Services s) override {
        return std::make_unique<Multim>(Services{s.screen, s.messages, s.programEnd, pdf,
                                                 s.printerDialog, s.clock, s.timers, s.processes,
                                                 s.windowWalk, s.fileDates, s.help, s.beep,
                                                 s.drives, s.watch, s.programFolder},
                                        opener);
    }
};

std::string run(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
            out.append(buf, n);
        pclose(p);
    }
    return out;
}

TEST(PrintingToPdf, ARangeOfThreePages) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pages.pdf"));
    PdfViewer v(file);
    v.course(course());
    ASSERT_EQ(v.start(), std::nullopt);
    QString code = QStringLiteral("PAG021");
    v.window().SuivreLien(code);
    v.window().CommandIMPRIME_Click();
    ASSERT_TRUE(QFile::exists(file));

    const std::string info = run("pdfinfo '" + file.toStdString() + "'");
    EXPECT_TRUE(
        QString::fromStdString(info).contains(QRegularExpression(QStringLiteral("Pages: +3\n"))))
        << info;
    const std::string text = run("pdftotext -layout '" + file.toStdString() + "' -");
    std::vector<std::string> sheets;
    std::size_t from = 0;
    for (std::size_t ff; (ff = text.find('\f', from)) != std::string::npos; from = ff + 1)
        sheets.push_back(text.substr(from, ff - from));
    ASSERT_EQ(sheets.size(), 3u) << text;
    const char* pages[] = {"Page douze", "Page treize", "Page quatorze"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(sheets[i].find(pages[i]), std::string::npos) << sheets[i];
        EXPECT_NE(sheets[i].find(footer(i + 1).toStdString()), std::string::npos) << sheets[i];
    }
}

} // namespace
