// The system printer's set-up dialog: Qt's print dialog, with the page range and the copies
// hidden, answering OK and Cancel as its buttons.
#include "application.h"
#include "platform/forms/system_printer.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zorv;

namespace {

TEST(SystemPrinterDialog, HidesThePageRangeAndTheCopies) {
    test::ensureApplication();
    QTemporaryDir dir;
    SystemPrinter printer(dir.filePath(QStringLiteral("out.pdf")));
    for (const bool confirm : {false, true}) {
        bool seen = false, rangeShown = true, copiesShown = true;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen = true;
            auto* range = dialog->findChild<QWidget*>(QStringLiteral("gbPrintRange"));
            auto* copies = dialog->findChild<QWidget*>(QStringLiteral("copies"));
            EXPECT_NE(range, nullptr);
            EXPECT_NE(copies, nullptr);
            rangeShown = range && range->isVisibleTo(dialog);
            copiesShown = copies && copies->isVisibleTo(dialog);
            confirm ? dialog->accept() : dialog->reject();
        });
        const auto answer = printer.showPrinter(nullptr);
        EXPECT_TRUE(seen);
        EXPECT_FALSE(rangeShown);
        EXPECT_FALSE(copiesShown);
        EXPECT_EQ(answer, confirm ? PrinterDialog::Answer::Ok : PrinterDialog::Answer::Cancel);
    }
}

} // namespace
