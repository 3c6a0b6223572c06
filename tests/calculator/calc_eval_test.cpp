#include <gtest/gtest.h>

#include <QProcess>

namespace {

QByteArray runCalcEval(const QByteArray& input) {
    QProcess process;
    process.start(ZORV_BINARY_DIR "/tools/calc-eval/calc-eval", {});
    EXPECT_TRUE(process.waitForStarted());
    process.write(input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitCode(), 0);
    return process.readAllStandardOutput();
}

} // namespace

TEST(CalcEval, PrintsTextAndCodePerLine) {
    EXPECT_EQ(runCalcEval("sin 30\n2 *\n\n1 / 0\r\n"), ".5\t0\n 2 *  \t3\n\t0\n 1 / 0 \t1\n");
    EXPECT_EQ(runCalcEval("radians\ninvCOS -1\n"), "3.14159265358979\t0\n");
    EXPECT_EQ(runCalcEval("degrees\ninvCOS -1\nradians\n"), "180\t0\nRADIANS\t0\n");
}
