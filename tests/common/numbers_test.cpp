#include "common/link_code.h"
#include "common/numbers.h"
#include "common/palette.h"
#include "common/resume.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <optional>

using namespace zorv;

TEST(LeadingNumber, ReadsTheLeadingDecimalNumber) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},        {"abc", 0},     {"12", 12}, {"  12", 12}, {"\t7", 7},       {"-15", -15},
        {"+4", 4},      {"- 1 2", -12}, {" 9", 9},  {"07", 7},    {"3.75cm", 3.75}, {".5", 0.5},
        {"1.2.3", 1.2}, {"12abc", 12},  {"I8", 0},  {"EAU", 0},   {"--3", 0},       {"-", 0},
        {".", 0},       {"1e3", 1},     {"1,5", 1}, {"0012", 12}, {"61X", 61},      {"AG1", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << c.text;
}

TEST(LeadingNumber, WholeTextOnlyWhenReadToTheEnd) {
    struct Case {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"12", 12},
        {" 4 ", 4},
        {"- 1 2", -12},
        {"4.5", 4.5},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"1E2", std::nullopt},
        {"12abc", std::nullopt},
        {"-", std::nullopt},
        {"1.2.3", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wholeTextNumber(c.text), c.value) << c.text;
}

TEST(LeadingNumber, IgnoresTheProcessLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = old ? old : "C";
    if (std::setlocale(LC_NUMERIC, "fr_FR.UTF-8")) {
        EXPECT_DOUBLE_EQ(leadingNumber("2.5"), 2.5);
        std::setlocale(LC_NUMERIC, saved.c_str());
    }
}

TEST(WholeNumbers, RoundHalvesToEvenAndFailOnOverflow) {
    struct Case {
        double value;
        std::optional<int> as16;
        std::optional<long> as32;
    } cases[] = {
        {2.5, 2, 2},
        {3.5, 4, 4},
        {-2.5, -2, -2},
        {-3.5, -4, -4},
        {0.5, 0, 0},
        {1.5, 2, 2},
        {2.4999, 2, 2},
        {-0.5, 0, 0},
        {32767, 32767, 32767},
        {32767.5, std::nullopt, 32768},
        {-32768, -32768, -32768},
        {-32768.5, -32768, -32768},
        {-32769, std::nullopt, -32769},
        {2147483647.0, std::nullopt, 2147483647L},
        {2147483648.0, std::nullopt, std::nullopt},
        {NAN, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        if (c.as16)
            EXPECT_EQ(toInt16(c.value), *c.as16) << c.value;
        else
            EXPECT_THROW(toInt16(c.value), OverflowError) << c.value;
        if (c.as32)
            EXPECT_EQ(toInt32(c.value), *c.as32) << c.value;
        else
            EXPECT_THROW(toInt32(c.value), OverflowError) << c.value;
    }
    EXPECT_EQ(addInt16(32000, 767), 32767);
    EXPECT_THROW(addInt16(32000, 768), OverflowError);
    EXPECT_THROW(mulInt16(15, 2185), OverflowError);
    EXPECT_EQ(int16OfText(" 12.5 "), 12);
}

TEST(ResumeNext, SkipsOnlyAFailedStep) {
    int ran = 0;
    EXPECT_FALSE(step([&] {
        toInt16(40000);
        ++ran;
    }));
    EXPECT_TRUE(step([&] { ++ran; }));
    EXPECT_EQ(ran, 1);
    EXPECT_THROW(step([] { throw std::logic_error("a real fault"); }), std::logic_error);
}

TEST(Palette, SixteenColoursByIndex) {
    EXPECT_EQ(paletteColour(0), rgb(0, 0, 0));
    EXPECT_EQ(paletteColour(7), rgb(192, 192, 192));
    EXPECT_EQ(paletteColour(9), rgb(0, 0, 255));
    EXPECT_EQ(paletteColour(14), rgb(255, 255, 0));
    EXPECT_EQ(redOf(paletteColour(12)), 255);
    EXPECT_EQ(blueOf(paletteColour(1)), 128);
    EXPECT_THROW(paletteColour(16), StepError);
    EXPECT_THROW(paletteColour(-1), StepError);
}

TEST(CodeLien, PrefixAndNumber) {
    EXPECT_TRUE(CodeLien::hasPrefix(u"PAG161", u"PAG"));
    EXPECT_FALSE(CodeLien::hasPrefix(u"pag161", u"PAG"));
    EXPECT_FALSE(CodeLien::hasPrefix(u" PAG161", u"PAG"));
    EXPECT_EQ(CodeLien::number(u"PAG161"), 161);
    EXPECT_EQ(CodeLien::number(u"PAG1234"), 234);
    EXPECT_EQ(CodeLien::number(u"PAG161X"), 61);
    EXPECT_EQ(CodeLien::number(u"PAG1"), 0); // reads "AG1"
    EXPECT_EQ(CodeLien::number(u"12"), 12);
    EXPECT_EQ(CodeLien::pageCode(7), u"PAG007");
    EXPECT_EQ(CodeLien::pageCode(161), u"PAG161");
    EXPECT_EQ(CodeLien::pageCode(1234), u"PAG1234");
}
