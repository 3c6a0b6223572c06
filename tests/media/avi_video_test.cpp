// The frames of the generated videos, against the command line's decode of each: read in
// order, asked for in any order (back across key frames, jumps), and from a file cut short.
#include "media_fixture.h"
#include "platform/media/avi_video.h"

#include <gtest/gtest.h>

#include <random>

namespace zorv::test {
namespace {

class AviFrames : public ::testing::TestWithParam<const char*> {};

TEST_P(AviFrames, InOrderAsTheReferenceDecode) {
    const auto reference = referenceFrames(GetParam());
    ASSERT_EQ(reference.size(), 30u);
    auto video = AviVideo::open(aviPath(GetParam()));
    ASSERT_TRUE(video);
    EXPECT_EQ(video->frameCount(), 30);
    EXPECT_EQ(video->size(), QSize(64, 48));
    EXPECT_EQ(video->frameNum() * 15, video->frameDen());
    for (int i = 0; i < 30; ++i)
        EXPECT_TRUE(samePixels(video->frame(i), reference[i])) << "frame " << i;
}

TEST_P(AviFrames, AnyOrderAsTheReferenceDecode) {
    const auto reference = referenceFrames(GetParam());
    ASSERT_EQ(reference.size(), 30u);
    auto video = AviVideo::open(aviPath(GetParam()));
    ASSERT_TRUE(video);
    // Backwards from the end, one step back across each key frame, repeats, jumps both ways.
    std::vector<int> order;
    for (int i = 29; i >= 0; --i)
        order.push_back(i);
    for (int i : {10, 9, 10, 11, 20, 19, 19, 21, 0, 29, 28, 5, 25, 15, 14, 1})
        order.push_back(i);
    std::mt19937 random(16);
    for (int k = 0; k < 60; ++k)
        order.push_back(static_cast<int>(random() % 30));
    for (int n : order)
        ASSERT_TRUE(samePixels(video->frame(n), reference[n])) << "frame " << n;
    EXPECT_TRUE(samePixels(video->frame(-3), reference[0]));
    EXPECT_TRUE(samePixels(video->frame(40), reference[29]));
}

INSTANTIATE_TEST_SUITE_P(TestVideos, AviFrames,
                         ::testing::Values("solid_cinepak.avi", "solid_msvideo1.avi",
                                           "keyed_cinepak.avi", "keyed_msvideo1.avi",
                                           "solid_pal8.avi"),
                         [](const auto& info) {
                             std::string n = info.param;
                             return n.substr(0, n.find('.'));
                         });

// A file cut short has lost its index at the end: the frames it still holds are found by
// reading, and play exactly, back and forth.
TEST(AviFramesCut, PlaysWhatTheFileHolds) {
    const auto dir = scratchDir("avi-cut");
    for (const char* name : {"keyed_cinepak.avi", "solid_msvideo1.avi"}) {
        const auto reference = referenceFrames(name);
        std::vector<char> bytes = readBytes(aviPath(name).toStdString());
        const std::string_view all(bytes.data(), bytes.size());
        std::size_t at = all.find("movi");
        for (int chunk = 0; chunk < 25; ++chunk) // into the 25th picture's chunk
            at = all.find("00dc", at + 1);
        ASSERT_NE(at, std::string_view::npos);
        bytes.resize(at + 10); // the index, frame 24 and the rest lost
        const auto cut = dir / name;
        writeBytes(cut, bytes);
        auto video = AviVideo::open(QString::fromStdString(cut.string()));
        ASSERT_TRUE(video) << name;
        const int n = video->frameCount();
        ASSERT_EQ(n, 24) << name;
        for (int i = n - 1; i >= 0; --i)
            EXPECT_TRUE(samePixels(video->frame(i), reference[i])) << name << " frame " << i;
        for (int i : {0, 23, 11, 10, 9, 20, 19, 3}) // back across the keys at 10 and 20
            EXPECT_TRUE(samePixels(video->frame(i), reference[i])) << name << " frame " << i;
    }
}

TEST(AviFramesSize, LargestSideAccepted) {
    auto video = AviVideo::open(aviPath("widest.avi"));
    ASSERT_TRUE(video);
    EXPECT_EQ(video->size(), QSize(4096, 2));
    EXPECT_EQ(video->frame(1).size(), QSize(4096, 2));
}

} // namespace
} // namespace zorv::test
