// Files that are no video this system can play open nothing, never hang and print nothing;
// a playlist under an .avi name opens no other file; damaged copies of the test videos
// never crash, never hang and stay within bounded memory.
#include "application.h"
#include "common/resume.h"
#include "media_fixture.h"
#include "platform/media/avi_sound.h"
#include "platform/media/avi_video.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorv::test {
namespace {

namespace fs = std::filesystem;

std::vector<char> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// Offset of the first occurrence of a four-character code, or npos.
std::size_t find(const std::vector<char>& d, const char* tag, std::size_t from = 0) {
    const std::string_view s(d.data(), d.size());
    return s.find(std::string_view(tag, 4), from);
}

void putLong(std::vector<char>& d, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        d[at + i] = static_cast<char>(v >> (8 * i));
}

QString str(const fs::path& p) {
    return QString::fromStdString(p.string());
}

TEST(AviBadInput, RefusedFiles) {
    ensureApplication();
    const auto dir = scratchDir("avi-refused");
    const fs::path clip = dir / "clip.avi";
    fs::copy_file(aviPath("keyed_cinepak.avi").toStdString(), clip);

    writeBytes(dir / "empty.avi", {});
    writeBytes(dir / "text.avi", bytesOf("Ceci n'est pas une vidéo.\r\n"));
    writeBytes(dir / "m3u.avi", bytesOf("#EXTM3U\n#EXTINF:2,\nclip.avi\n"));
    writeBytes(dir / "concat.avi", bytesOf("ffconcat version 1.0\nfile 'clip.avi'\n"));
    std::vector<char> riff = bytesOf(std::string("RIFF\x40\0\0\0AVI LIST", 16));
    riff.resize(68, '\x5a');
    writeBytes(dir / "riff_garbage.avi", riff);
    std::vector<char> wide = readBytes(clip);
    const std::size_t strf = find(wide, "strf");
    ASSERT_NE(strf, std::string::npos);
    putLong(wide, strf + 12, 5000); // the picture's width in its format header
    writeBytes(dir / "patched_wide.avi", wide);
    fs::create_directory(dir / "folder.avi");
    ASSERT_EQ(::mkfifo((dir / "pipe.avi").c_str(), 0600), 0);

    const std::vector<QString> refused = {
        str(dir / "missing.avi"),      str(dir / "empty.avi"),
        str(dir / "text.avi"),         str(dir / "m3u.avi"),
        str(dir / "concat.avi"),       str(dir / "riff_garbage.avi"),
        str(dir / "patched_wide.avi"), str(dir / "folder.avi"),
        str(dir / "pipe.avi"),         aviPath("wave_named.avi"),
        aviPath("sound_only.avi"),     aviPath("too_wide.avi"),
        aviPath("mjpeg.avi"),          QString(),
    };
    ManualClock clock;
    for (const QString& path : refused) {
        QElapsedTimer t;
        t.start();
        EXPECT_FALSE(AviVideo::open(path)) << path.toStdString();
        EXPECT_FALSE(AviSound::open(path)) << path.toStdString();
        MediaControl c(clock);
        c.setFileName(path);
        EXPECT_THROW(c.open(), StepError) << path.toStdString();
        EXPECT_EQ(c.mode(), MediaControl::Mode::NotOpen);
        EXPECT_LT(t.elapsed(), 2000) << path.toStdString();
    }
    EXPECT_TRUE(AviVideo::open(str(clip)));
}

// The library is never let to open a second file: a playlist under an .avi name is refused
// without the file it names being opened at all.
TEST(AviBadInput, PlaylistOpensNoOtherFile) {
    const auto dir = scratchDir("avi-playlist");
    const fs::path clip = dir / "clip.avi";
    fs::copy_file(aviPath("keyed_cinepak.avi").toStdString(), clip);
    const std::vector<std::string> lists = {
        "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\nclip.avi\n#EXT-X-ENDLIST\n",
        "ffconcat version 1.0\nfile 'clip.avi'\n",
        "ffconcat version 1.0\nfile '" + clip.string() + "'\n",
        "[playlist]\nFile1=clip.avi\nNumberOfEntries=1\n",
        "RIFF\x20\0\0\0AVI LIST\x10\0\0\0hdrlavih" + clip.string(),
    };
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, clip.c_str(), IN_OPEN | IN_ACCESS), 0);
    auto opened = [&] {
        alignas(inotify_event) char events[4096];
        bool any = false;
        while (::read(watch, events, sizeof events) > 0)
            any = true;
        return any;
    };
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const fs::path list = dir / ("list" + std::to_string(i) + ".avi");
        writeBytes(list, bytesOf(lists[i]));
        EXPECT_FALSE(AviVideo::open(str(list))) << lists[i];
        EXPECT_FALSE(opened()) << lists[i];
    }
    EXPECT_TRUE(AviVideo::open(str(clip)));
    EXPECT_TRUE(opened()); // the watch does see an open
    ::close(watch);
}

// Seeded and bounded: copies of the test videos damaged at random (bytes anywhere, runs,
// the headers, chunk sizes, the index, a cut) must each open nothing or play what they can:
// every frame forward and back, and all their sound.
TEST(AviBadInput, DamagedCopiesNeverCrash) {
    const auto dir = scratchDir("avi-damaged");
    Damage damage(1997);
#if defined(__SANITIZE_ADDRESS__)
    const int copies = 120;
#else
    const int copies = 400;
#endif
    int opened = 0;
    QElapsedTimer total;
    total.start();
    for (int k = 0; k < copies; ++k) {
        const char* name = k % 2 ? "solid_msvideo1.avi" : "keyed_cinepak.avi";
        std::vector<char> d = readBytes(aviPath(name).toStdString());
        switch (k % 6) {
        case 0:
            damage.scatter(d, 16);
            break;
        case 1:
            damage.run(d, 256);
            break;
        case 2: // the headers: sizes, stream formats, picture size, rates
            for (std::size_t i = 0, n = 1 + damage.below(6); i < n; ++i)
                d[damage.below(std::min<std::size_t>(d.size(), 600))] = damage.anyByte();
            break;
        case 3: // chunk sizes, some of them huge
            for (std::size_t at = find(d, "00dc"); at != std::string::npos;
                 at = find(d, "00dc", at + 4))
                if (damage.below(4) == 0)
                    putLong(d, at + 4, damage.below(2) ? 0x7FFFFFF0u : damage.anyLong());
            break;
        case 4: { // the index
            const std::size_t at = find(d, "idx1");
            for (std::size_t i = 0, n = 1 + damage.below(40); at != std::string::npos && i < n; ++i)
                d[at + 8 + damage.below(d.size() - at - 8)] = damage.anyByte();
            break;
        }
        case 5:
            d.resize(damage.below(d.size()));
            break;
        }
        const fs::path file = dir / "damaged.avi";
        writeBytes(file, d);
        QElapsedTimer one;
        one.start();
        if (auto video = AviVideo::open(str(file))) {
            ++opened;
            const int n = video->frameCount();
            EXPECT_LE(n, static_cast<int>(d.size() / 8)) << "copy " << k;
            for (int i = 0; i < n; ++i)
                EXPECT_EQ(video->frame(i).size(), video->size()) << "copy " << k;
            for (int i = n - 1; i >= 0; i -= 3)
                EXPECT_EQ(video->frame(i).size(), video->size()) << "copy " << k;
        }
        if (auto sound = AviSound::open(str(file))) {
            qint64 bytes = 0;
            for (QByteArray b = sound->read(); !b.isEmpty(); b = sound->read())
                bytes += b.size();
            EXPECT_LE(bytes, qint64{64} << 20) << "copy " << k;
        }
        EXPECT_LT(one.elapsed(), 5000) << "copy " << k;
    }
    EXPECT_GT(opened, copies / 4);
    EXPECT_LT(total.elapsed(), 120000);
#if !defined(__SANITIZE_ADDRESS__)
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    EXPECT_LT(usage.ru_maxrss, 512 * 1024) << "kilobytes at most";
#endif
}

} // namespace
} // namespace zorv::test
