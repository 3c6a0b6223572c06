// The recording implementations the tests and zorv-script run the windows on: the printer's
// lines and documents, boxes and the dialog answered from one queue, programs and windows of
// other programs that are not really there.
#include "application.h"
#include "common/resume.h"
#include "platform/recording/recording_services.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zorv;

namespace {

TEST(RecordedPrinter, WritesItsDocumentsAndStartsEachAtTheDefaultScaleAndFont) {
    TraceLog log;
    RecordedPrinter printer(log);
    InterfaceSurface& paper = printer.surface();
    EXPECT_EQ(paper.name(), QStringLiteral("Printer"));
    EXPECT_EQ(paper.scaleWidth(), 11000);
    EXPECT_EQ(printer.scaleHeight(), 15000);
    EXPECT_EQ(paper.twipsPerDotY(), 15);

    printer.setScaleLeft(-1000);
    paper.setFontSize(12);
    paper.setCurrentY(240);
    paper.print(QStringLiteral("un"));
    printer.newPage();
    paper.line(0, 10, 100, 10, 0);
    printer.endDoc();
    EXPECT_EQ(printer.scaleLeft(), 0);
    EXPECT_EQ(paper.font().size, 10);
    paper.print(QStringLiteral("deux"));
    printer.endDoc();
    EXPECT_EQ(printer.documents, 2);
    EXPECT_EQ(log.lines(),
              (QStringList{
                  QStringLiteral("origin x=-1000 y=0"),
                  QStringLiteral("print x=0 y=240 text=\"un\" font=\"Arial\" size=12 bold=0 "
                                 "italic=0 underline=0 color=#000000"),
                  QStringLiteral("newpage"),
                  QStringLiteral("line kind=segment x1=0 y1=10 x2=100 y2=10 color=#000000 "
                                 "width=1 mode=13"),
                  QStringLiteral("enddoc"),
                  QStringLiteral("print x=0 y=0 text=\"deux\" font=\"Arial\" size=10 bold=0 "
                                 "italic=0 underline=0 color=#000000"),
                  QStringLiteral("enddoc"),
              }));
    EXPECT_THROW(paper.cls(), StepError);
    EXPECT_THROW(paper.setHeight(5), StepError);
}

TEST(RecordedPrinter, AnOffPrinterStartsNoDocument) {
    TraceLog log;
    RecordedPrinter printer(log);
    printer.setAvailable(false);
    EXPECT_THROW(printer.surface().print(QStringLiteral("x")), StepError);
    EXPECT_THROW(printer.newPage(), StepError);
    EXPECT_THROW(printer.endDoc(), StepError);
    EXPECT_EQ(printer.surface().currentX(), 0); // a refused call leaves the pen
    EXPECT_TRUE(log.lines().isEmpty());
    printer.setAvailable(true);
    printer.surface().print(QStringLiteral("x"));
    EXPECT_TRUE(printer.inDocument());
}

TEST(ScriptedAnswers, BoxesAndTheDialogShareOneQueue) {
    TraceLog log;
    ScriptedMessageBoxes boxes(&log);
    ScriptedPrinterDialog dialog(boxes, &log);
    std::vector<int> refusedLines;
    boxes.refused = [&](const QueuedAnswer& q, const QString&) { refusedLines.push_back(q.line); };
    boxes.answers = {{msg::AnswerCancel, 3}, {kFail, 4}, {msg::AnswerNo, 5}};
    EXPECT_EQ(dialog.showPrinter(nullptr), PrinterDialog::Answer::Cancel);
    EXPECT_EQ(dialog.showPrinter(nullptr), PrinterDialog::Answer::Failed);
    // A box without a No button takes its default and the answer is reported.
    EXPECT_EQ(boxes.show(QStringLiteral("t"), msg::OkCancel, QStringLiteral("T")), msg::AnswerOk);
    EXPECT_EQ(refusedLines, std::vector<int>{5});
    EXPECT_EQ(dialog.showPrinter(nullptr), PrinterDialog::Answer::Ok);
    // Unanswered, a box whose default is Retry takes Cancel: it could not be left otherwise.
    EXPECT_EQ(boxes.show(QStringLiteral("disque"), msg::RetryCancel | msg::Exclamation,
                         QStringLiteral("CD-ROM absent")),
              msg::AnswerCancel);
    EXPECT_EQ(ScriptedMessageBoxes::unansweredAnswer(msg::AbortRetryIgnore | msg::DefaultButton2),
              msg::AnswerAbort);
    EXPECT_EQ(ScriptedMessageBoxes::unansweredAnswer(msg::YesNo | msg::DefaultButton2),
              msg::AnswerNo);
    EXPECT_EQ(
        log.lines(),
        (QStringList{
            QStringLiteral("dialog kind=printer answer=Cancel"),
            QStringLiteral("dialog kind=printer answer=Fail"),
            QStringLiteral("msgbox title=\"T\" text=\"t\" style=1 answer=1"),
            QStringLiteral("dialog kind=printer answer=OK"),
            QStringLiteral("msgbox title=\"CD-ROM absent\" text=\"disque\" style=53 answer=2"),
        }));
}

TEST(RecordedProcesses, StartsOnlyExecutablesOfTheProgramFolderAndTracksTheirTasks) {
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    QFile exe(folder + QStringLiteral("SIMU07.EXE"));
    ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    exe.close();
    exe.setPermissions(exe.permissions() | QFileDevice::ExeUser);
    QFile plain(folder + QStringLiteral("notes.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();

    TraceLog log;
    RecordedProcesses p(folder, &log);
    EXPECT_EQ(p.start(QStringLiteral("simu07.exe"), Processes::Show::Normal), 1);
    EXPECT_EQ(p.start(QStringLiteral("notes.txt"), Processes::Show::Normal), 0);
    EXPECT_EQ(p.start(QStringLiteral("MAJQZ.EXE"), Processes::Show::Maximised), 0);
    EXPECT_EQ(p.start(QStringLiteral("../SIMU07.EXE"), Processes::Show::Normal), 0);
    EXPECT_EQ(p.start(QStringLiteral("SIMU07.EXE"), Processes::Show::Normal), 2);
    p.activate(1);
    EXPECT_EQ(p.ended(QStringLiteral("SIMU07.EXE")), 2);
    p.activate(2); // ended: nothing comes to the front
    p.activate(0);
    EXPECT_EQ(log.lines(), (QStringList{
                               QStringLiteral("start program=\"SIMU07.EXE\""),
                               QStringLiteral("start program=\"notes.txt\" failed=1"),
                               QStringLiteral("start program=\"MAJQZ.EXE\" failed=1"),
                               QStringLiteral("start program=\"../SIMU07.EXE\" failed=1"),
                               QStringLiteral("start program=\"SIMU07.EXE\""),
                               QStringLiteral("activate program=\"SIMU07.EXE\""),
                           }));
}

TEST(RecordedWindows, TheLastOneToAppearIsOnTop) {
    TraceLog log;
    RecordedWindows w(&log);
    w.appear(QStringLiteral("Aide de Vastelune"));
    w.appear(QStringLiteral("Simulation - circuits"));
    const auto all = w.windows();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].title, QStringLiteral("Simulation - circuits"));
    w.postQuit(all[1].id);
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("quit title=\"Aide de Vastelune\"")});
}

TEST(ReadablePath, FromTheProgramFolderOrADrive) {
    DriveTable drives;
    drives.set('D', QStringLiteral("/media/cd"));
    const QString program = QStringLiteral("/opt/zorv/");
    EXPECT_EQ(readablePath(QStringLiteral("/opt/zorv/ZORV.hlp"), program, drives),
              QStringLiteral("program/ZORV.hlp"));
    EXPECT_EQ(readablePath(QStringLiteral("/media/cd/ZORVV/film.avi"), program, drives),
              QStringLiteral("D:/ZORVV/film.avi"));
    EXPECT_EQ(readablePath(QStringLiteral("/tmp/x"), program, drives), QStringLiteral("/tmp/x"));
}

} // namespace
