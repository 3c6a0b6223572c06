#pragma once
// Whole files for the tests: a fresh folder a test, bytes read and written, and copies of a
// file damaged at random.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace zorv::test {

// A fresh folder under the build tree for one test. The tests run in parallel, one process
// each: the folder is named after the running test (or the process, outside a test).
inline std::filesystem::path scratchDir(const std::string& name) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string owner = test ? std::string(test->test_suite_name()) + "." + test->name()
                             : "process-" + std::to_string(::getpid());
    for (char& c : owner)
        if (c == '/') c = '_';
    const std::filesystem::path dir =
        std::filesystem::path(ZORV_BINARY_DIR) / "test-scratch" / (name + "-" + owner);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline std::vector<char> readBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void writeBytes(const std::filesystem::path& p, const std::vector<char>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Seeded damage for the bad-input tests: every draw comes from `random`, so a failing copy
// is found again from its number.
class Damage {
public:
    explicit Damage(unsigned seed) : random_(seed) {}

    // A number below n (0 when n is 0).
    std::size_t below(std::size_t n) { return n ? static_cast<std::size_t>(random_() % n) : 0; }
    char anyByte() { return static_cast<char>(random_()); }
    std::uint32_t anyLong() { return static_cast<std::uint32_t>(random_()); }

    // 1 to `most` bytes overwritten anywhere.
    void scatter(std::vector<char>& d, std::size_t most) {
        for (std::size_t i = 0, n = 1 + below(most); i < n; ++i)
            d[below(d.size())] = anyByte();
    }
    // A run of 1 to `longest` bytes overwritten from a place anywhere.
    void run(std::vector<char>& d, std::size_t longest) {
        const std::size_t at = below(d.size());
        for (std::size_t i = at; i < std::min(d.size(), at + 1 + below(longest)); ++i)
            d[i] = anyByte();
    }

private:
    std::mt19937 random_;
};

} // namespace zorv::test
