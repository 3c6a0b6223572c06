// Pages that no course means, as a damaged database can hold them: every drawing loop is
// bounded by what a surface can show, and a trace by its number of lines.
#include "application.h"
#include "rendering_fixture.h"

#include "platform/forms/picture_box.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::test;

namespace {

// A row shaded with the gradient whose bottom lies near 1.9e9 twips.
const QString kEndlessRow = crlf({"##TAB01020001", "##DECLIG8000000", "##FINTAC03", "x¶"});

TEST_F(Rendering, AnEndlessRowShadesOnlyWhatASurfaceCanShow) {
    render(kEndlessRow);
    const QStringList fills = lines(QStringLiteral("line kind=fill"));
    // One box every 15 twips down to the 32,767th pixel, none below.
    ASSERT_EQ(fills.size(), 32768);
    EXPECT_TRUE(fills.front().startsWith(QStringLiteral("line kind=fill x1=150 y1=0 ")));
    EXPECT_TRUE(fills.back().startsWith(QStringLiteral("line kind=fill x1=150 y1=491505 ")));

    // The same on a real picture box, which draws them.
    ensureApplication();
    PictureBox box(QStringLiteral("PictureTEXTE"));
    box.setWidth(600);
    box.setHeight(1000);
    render(kEndlessRow, box);
    EXPECT_EQ(box.image().pixelColor(20, 2), QColor(255, 255, 55));
}

TEST(TraceLog, StopsAfterItsBoundWithOneLine) {
    TraceLog log(3);
    for (int i = 0; i < 5; ++i)
        log.add(QString::number(i));
    EXPECT_EQ(log.lines(), QStringList({"0", "1", "2", "stopped lines=3"}));
    EXPECT_EQ(TraceLog().lines().size(), 0);
    EXPECT_EQ(TraceLog::kMaxLines, 1000000);
}

} // namespace
