// The question bar's arithmetic: band rows, the question a release selects, the marker's
// place, the band colours and the title's colour ramp.
#include "selftest/question_bar.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

TEST(QuestionBar, BandRows) {
    const struct {
        int n;
        float height;
        int count;
        int top, bottom;
    } cases[] = {
        // A bar of 500 pixels and 10 questions: 49 rows each, one white row after.
        {1, 500, 10, 0, 48},
        {2, 500, 10, 50, 98},
        {10, 500, 10, 450, 498},
        // Halves go to the even neighbour: 12.5 -> 12, 10.5 -> 10, 3.5 -> 4, 1.5 -> 2.
        {1, 25, 2, 0, 10},
        {2, 25, 2, 12, 23},
        {1, 7, 2, 0, 2},
        {2, 7, 2, 4, 5},
    };
    for (const auto& c : cases) {
        const BandRows r = bandRows(c.n, c.height, c.count);
        EXPECT_EQ(r.top, c.top) << c.n << " of " << c.count << " in " << c.height;
        EXPECT_EQ(r.bottom, c.bottom) << c.n << " of " << c.count << " in " << c.height;
    }
}

TEST(QuestionBar, ReleaseSelectsAQuestion) {
    const struct {
        double y;
        int question;
    } cases[] = {
        {50, 2},   {99, 2}, {100, 2},                                 // 2.5 rounds to the even 2
        {150, 4},  {0, 1},  {24, 1},  {499, 10}, {500, 10}, {-40, 1}, // above the bar, after a drag
        {900, 10},                                                    // below it
    };
    for (const auto& c : cases)
        EXPECT_EQ(questionAt(c.y, 500, 10), c.question) << c.y;
    EXPECT_FALSE(questionAt(100, 500, 0)) << "no questions: the release does nothing";
}

TEST(QuestionBar, MarkerCentredOnTheBand) {
    EXPECT_EQ(markerTop(500, 10, 3, 32), 109.0);
    EXPECT_EQ(markerTop(500, 10, 1, 32), 9.0);
    EXPECT_FALSE(markerTop(500, 0, 1, 32)) << "no questions: the marker stays";
}

TEST(QuestionBar, BandColoursByState) {
    const auto unanswered = bandColours(0);
    EXPECT_EQ(unanswered.light, rgb(255, 205, 150));
    EXPECT_EQ(unanswered.dark, rgb(128, 128, 128));
    EXPECT_EQ(unanswered.face, rgb(255, 175, 100));
    EXPECT_EQ(unanswered.label, rgb(0, 0, 0));
    const auto right = bandColours(1);
    EXPECT_EQ(right.light, rgb(0, 255, 230));
    EXPECT_EQ(right.dark, rgb(0, 128, 0));
    EXPECT_EQ(right.face, rgb(0, 220, 180));
    EXPECT_EQ(right.label, rgb(0, 128, 0));
    const auto wrong = bandColours(-1);
    EXPECT_EQ(wrong.light, rgb(255, 150, 150));
    EXPECT_EQ(wrong.dark, rgb(128, 0, 0));
    EXPECT_EQ(wrong.face, rgb(255, 50, 50));
    EXPECT_EQ(wrong.label, rgb(128, 0, 0));
    EXPECT_EQ(bandLabel(7), QStringLiteral("Question 7"));
}

TEST(TitleBand, ColourRampFromYellowToWhite) {
    const int length = static_cast<int>(kTestTitle.size());
    ASSERT_EQ(length, 29);
    EXPECT_EQ(titleLetterColour(1, length), rgb(255, 255, 158));
    EXPECT_EQ(titleLetterColour(15, length), rgb(255, 255, 207));
    EXPECT_EQ(titleLetterColour(29, length), rgb(255, 255, 255));
}

} // namespace
} // namespace zorv
