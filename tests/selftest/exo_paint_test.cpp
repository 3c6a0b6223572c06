// The test window's painting on a recording surface (exact twips) and on a picture box: the
// question bar's bands by state and the title's colour ramp.
#include "common/test_state.h"
#include "platform/forms/picture_box.h"
#include "platform/recording/recording_surface.h"
#include "selftest/exo_paint.h"
#include "support/application.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

QStringList linesStarting(const TraceLog& log, const QString& start) {
    QStringList out;
    for (const QString& l : log.lines())
        if (l.startsWith(start)) out << l;
    return out;
}

TEST(QuestionBarPaint, BandsColouredByStateWithTheirLabels) {
    TraceLog log;
    RecordingSurface bar(QStringLiteral("Picture1"), log, 1890, 500);
    TestState s;
    s.NbQuestions = 10;
    s.EtatQuestions[1] = 1;
    s.EtatQuestions[2] = -1;
    EXPECT_TRUE(paintQuestionBar(bar, 500, s));

    const QStringList boxes = linesStarting(log, QStringLiteral("line"));
    ASSERT_EQ(boxes.size(), 30);
    // Question 1, right: rows 0 to 48, light edge, dark edge, face (pixels x 15).
    EXPECT_EQ(boxes[0], "line kind=box x1=0 y1=0 x2=1875 y2=720 color=#00ffe6 width=1 mode=13");
    EXPECT_EQ(boxes[1], "line kind=box x1=15 y1=15 x2=1875 y2=720 color=#008000 width=1 mode=13");
    EXPECT_EQ(boxes[2], "line kind=fill x1=15 y1=15 x2=1860 y2=705 color=#00dcb4 width=1 mode=13");
    // Question 2, wrong: rows 50 to 98.
    EXPECT_EQ(boxes[3], "line kind=box x1=0 y1=750 x2=1875 y2=1470 color=#ff9696 width=1 mode=13");
    EXPECT_EQ(boxes[5],
              "line kind=fill x1=15 y1=765 x2=1860 y2=1455 color=#ff3232 width=1 mode=13");
    // Question 10, unanswered: rows 450 to 498.
    EXPECT_EQ(boxes[27],
              "line kind=box x1=0 y1=6750 x2=1875 y2=7470 color=#ffcd96 width=1 mode=13");
    EXPECT_EQ(boxes[28],
              "line kind=box x1=15 y1=6765 x2=1875 y2=7470 color=#808080 width=1 mode=13");

    const QStringList labels = linesStarting(log, QStringLiteral("print"));
    ASSERT_EQ(labels.size(), 10);
    // "Question 1" is 10 characters of 100 twips: 67 pixels wide, 16 high, at (126 - 67) / 2
    // = 29.5 pixels (442.5 twips, written halves to even) and 16 rows down the band.
    EXPECT_TRUE(labels[0].startsWith(
        QStringLiteral("print x=442 y=240 text=\"Question 1\" font=\"Arial\" size=10")))
        << labels[0].toStdString();
    EXPECT_TRUE(labels[0].endsWith(QStringLiteral("color=#008000")));
    EXPECT_TRUE(labels[1].endsWith(QStringLiteral("color=#800000")));
    EXPECT_TRUE(labels[9].contains(QStringLiteral("text=\"Question 10\"")));
    EXPECT_TRUE(labels[9].endsWith(QStringLiteral("color=#000000")));
}

TEST(QuestionBarPaint, NoAnswerNoScoreAndNoQuestionsTwoBands) {
    TraceLog log;
    RecordingSurface bar(QStringLiteral("Picture1"), log, 1890, 500);
    TestState s;
    s.NbQuestions = 3;
    s.EtatQuestions[4] = 1; // past the test's questions: not drawn
    EXPECT_FALSE(paintQuestionBar(bar, 500, s));

    log.clear();
    s.NbQuestions = 0;
    s.EtatQuestions[2] = -1;
    EXPECT_TRUE(paintQuestionBar(bar, 500, s));
    EXPECT_EQ(s.NbQuestions, 0) << "painting never writes the test state";
    const QStringList boxes = linesStarting(log, QStringLiteral("line"));
    ASSERT_EQ(boxes.size(), 6);
    EXPECT_TRUE(boxes[3].contains(QStringLiteral("y1=3750 x2=1875 y2=7470 color=#ff9696")))
        << boxes[3].toStdString();
}

TEST(QuestionBarPaint, OnThePictureBox) {
    test::ensureApplication();
    PictureBox bar(QStringLiteral("Picture1"));
    bar.resize(126, 500);
    bar.setBackColor(0xFFFFFF);
    TestState s;
    s.NbQuestions = 10;
    s.EtatQuestions[1] = 1;
    s.EtatQuestions[2] = -1;
    paintQuestionBar(bar, bar.scaleHeight() / 15, s);
    const QImage& img = bar.image();
    EXPECT_EQ(img.pixelColor(0, 10), QColor(0, 255, 230));    // light edge
    EXPECT_EQ(img.pixelColor(125, 10), QColor(0, 128, 0));    // dark edge
    EXPECT_EQ(img.pixelColor(3, 3), QColor(0, 220, 180));     // face
    EXPECT_EQ(img.pixelColor(3, 48), QColor(0, 128, 0));      // bottom edge
    EXPECT_EQ(img.pixelColor(3, 49), QColor(255, 255, 255));  // the white row between
    EXPECT_EQ(img.pixelColor(3, 53), QColor(255, 50, 50));    // question 2, wrong
    EXPECT_EQ(img.pixelColor(3, 103), QColor(255, 175, 100)); // question 3, unanswered
}

TEST(TitleBandPaint, LetterByLetterInTheRamp) {
    TraceLog log;
    RecordingSurface tito(QStringLiteral("tito"), log, 12000, 41);
    paintTitleBand(tito);
    ASSERT_EQ(log.lines().value(0), QStringLiteral("cls"));
    const QStringList letters = linesStarting(log, QStringLiteral("print"));
    ASSERT_EQ(letters.size(), 29);
    // 24 points: 240 twips a letter, 576 high; (41 - 38.4) / 2 - 2 pixels = -10.5 twips.
    EXPECT_EQ(letters[0], QStringLiteral("print x=450 y=-10 text=\"C\" font=\"Arial\" size=24 "
                                         "bold=1 italic=0 underline=0 color=#ffff9e"));
    EXPECT_TRUE(letters[1].startsWith(QStringLiteral("print x=690 y=-10 text=\"o\"")));
    EXPECT_EQ(letters[28], QStringLiteral("print x=7170 y=-10 text=\"?\" font=\"Arial\" size=24 "
                                          "bold=1 italic=0 underline=0 color=#ffffff"));
}

} // namespace
} // namespace zorv
