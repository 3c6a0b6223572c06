// The sound of the generated videos (a 441 Hz tone at 11025 samples a second, two seconds):
// decoded in full from each coding, and from a time after a seek.
#include "media_fixture.h"
#include "platform/media/avi_sound.h"

#include <gtest/gtest.h>

#include <cstring>

namespace zorv::test {
namespace {

std::vector<std::int16_t> readAll(AviSound& sound) {
    std::vector<std::int16_t> samples;
    for (QByteArray b = sound.read(); !b.isEmpty(); b = sound.read()) {
        const std::size_t at = samples.size();
        samples.resize(at + static_cast<std::size_t>(b.size()) / 2);
        std::memcpy(samples.data() + at, b.constData(), static_cast<std::size_t>(b.size()));
    }
    return samples;
}

int signChanges(const std::vector<std::int16_t>& s) {
    int n = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
}

TEST(AviSound, TheToneOfEachCoding) {
    for (const char* name : {"solid_cinepak.avi", "solid_msvideo1.avi"}) { // PCM, IMA ADPCM
        auto sound = AviSound::open(aviPath(name));
        ASSERT_TRUE(sound) << name;
        EXPECT_EQ(sound->sampleRate(), 11025) << name;
        EXPECT_EQ(sound->channels(), 1) << name;
        const auto samples = readAll(*sound);
        // Two seconds, and what the last sound chunk holds beyond them.
        EXPECT_GE(samples.size(), 2 * 11025 * 98 / 100) << name;
        EXPECT_LE(samples.size(), 2 * 11025 * 115 / 100) << name;
        // A tone read in the wrong sample format or rate has the wrong number of crossings.
        const double seconds = samples.size() / 11025.0;
        EXPECT_NEAR(signChanges(samples), 2 * 441 * seconds, 8) << name;
    }
}

TEST(AviSound, FromATimeOn) {
    for (const char* name : {"solid_cinepak.avi", "solid_msvideo1.avi"}) {
        auto sound = AviSound::open(aviPath(name));
        ASSERT_TRUE(sound);
        const std::size_t whole = readAll(*sound).size();
        sound->seek(1000);
        EXPECT_NEAR(static_cast<double>(readAll(*sound).size()), whole - 11025.0, 50) << name;
        sound->seek(0);
        EXPECT_EQ(readAll(*sound).size(), whole) << name;
    }
}

TEST(AviSound, NoneWithoutASoundStream) {
    EXPECT_FALSE(AviSound::open(aviPath("keyed_cinepak.avi")));
    EXPECT_FALSE(AviSound::open(aviPath("sound_only.avi"))); // no picture: not a video at all
}

} // namespace
} // namespace zorv::test
