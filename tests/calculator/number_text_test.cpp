#include "calculator/evaluator.h"
#include "calculator/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <locale>
#include <sstream>

using namespace zorv;

TEST(NumberReader, LeadingNumberWithExponent) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"12", 12},
        {" 1 2 ", 12},
        {"\t7\n", 7},
        {"-15", -15},
        {"+4", 4},
        {"- .5", -0.5},
        {".5", 0.5},
        {"1.2.3", 1.2},
        {"3X", 3},
        {"-", 0},
        {".", 0},
        {"-.", 0},
        {"E5", 0},
        {"2E-3", 0.002},
        {"1.5e+12", 1.5e12},
        {"2D3", 2000},
        {"1d-2", 0.01},
        {"5E", 5},
        {"5E+", 5},
        {"5E-x", 5},
        {"1E 2", 100},
        {"2E3.5", 2000},
        {"-COS", 0},
        {"1E-400", 0},
        {"0E99999", 0},
        {"1,5", 1},
        {"4.9E-324", 4.9e-324},
        {"1.7976931348623157E308", std::numeric_limits<double>::max()},
        {"0.000000000000000000000000000000000000000000000001E+300", 1e252},
        // The scientific display's texts read back.
        {"5.E-01", 0.5},
        {"-2.E+00", -2},
        {"1.E+01", 10},
        {"5.", 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readNumber(c.text), c.value) << c.text;
    EXPECT_TRUE(std::signbit(readNumber("-0")));
}

TEST(NumberReader, BeyondTheDoubleRangeFails) {
    for (const char* text :
         {"1E400", "-1E400", "1.8E308", "1E99999999999999999999", "100000000000000000000E300"})
        EXPECT_THROW(readNumber(text), NumberRangeError) << text;
}

TEST(NumberWriter, FifteenSignificantDigits) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {14, " 14"},
        {-5, "-5"},
        {100, " 100"},
        {1.5, " 1.5"},
        {0.5, " .5"},
        {-0.25, "-.25"},
        {1.0 / 3, " .333333333333333"},
        {2.0 / 3, " .666666666666667"},
        {0.0001, " .0001"},
        {0.00001, " 1E-05"},
        {2.5e-7, " 2.5E-07"},
        {123456789012345, " 123456789012345"},
        {1e15, " 1E+15"},
        {999999999999999.5, " 1E+15"}, // rounding carries into the next decade
        {-1234567890123456, "-1.23456789012346E+15"},
        {8.218407461554972e307, " 8.21840746155497E+307"},
        {1e100, " 1E+100"},
        {-1e-300, "-1E-300"},
        {0.9999999999999999, " 1"},
        {0, " 0"},
        {-0.0, " 0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(writeNumber(c.value), c.text) << c.value;
    EXPECT_EQ(writeNumberTrimmed(4 * std::atan(1.0)), "3.14159265358979");
    EXPECT_EQ(writeNumberTrimmed(0.5), ".5");
}

TEST(NumberWriter, ScientificDisplay) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {14, "1.4E+01"},
        {0.5, "5.E-01"},
        {-2, "-2.E+00"},
        {1.0 / 3, "3.3333333E-01"},
        {2.0 / 3, "6.6666667E-01"},
        {123456785, "1.2345679E+08"}, // halves away from zero
        {-123456785, "-1.2345679E+08"},
        {12345678.45, "1.2345678E+07"},
        {9.999999999, "1.E+01"}, // the carry moves the exponent
        {99999999.5, "1.E+08"},
        {1e-5, "1.E-05"},
        {1e100, "1.E+100"},
        {1.7976931348623157e308, "1.7976931E+308"},
        {4.9e-324, "4.9406565E-324"},
        {0, "0.E+00"},
        {-0.0, "0.E+00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(writeScientific(c.value), c.text) << c.value;
}

namespace {

// A C library locale with a decimal comma: an installed one, else one compiled from the
// system's locale sources into the build folder (LOCPATH is read on every setlocale).
bool setCommaLocale() {
    for (const char* name : {"fr_FR.UTF-8", "fr_FR.utf8", "de_DE.UTF-8", "de_DE.utf8"})
        if (std::setlocale(LC_ALL, name)) return true;
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(ZORV_BINARY_DIR) / "test-locales";
    const fs::path locale = dir / "fr_FR.UTF-8";
    if (!fs::exists(locale / "LC_NUMERIC") && fs::exists("/usr/share/i18n/locales/fr_FR")) {
        fs::create_directories(dir);
        std::string command = "localedef -i fr_FR -f UTF-8 '" + locale.string() + "' 2>/dev/null";
        if (std::system(command.c_str()) != 0 && !fs::exists(locale / "LC_NUMERIC")) return false;
    }
    setenv("LOCPATH", dir.c_str(), 1);
    return std::setlocale(LC_ALL, "fr_FR.UTF-8") != nullptr;
}

struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

} // namespace

TEST(NumberText, IgnoresTheProcessLocale) {
    const std::locale savedGlobal;
    std::string savedC = std::setlocale(LC_ALL, nullptr);
    const bool cLocale = setCommaLocale();
    std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    if (cLocale) {
        // The trap this guards against: the C library now writes and reads commas.
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%.1f", 0.5);
        EXPECT_STREQ(buffer, "0,5");
    }
    std::ostringstream stream;
    stream << 0.5;
    EXPECT_EQ(stream.str(), "0,5");

    EXPECT_EQ(writeNumber(2.5e-7), " 2.5E-07");
    EXPECT_EQ(writeNumber(-1.25), "-1.25");
    EXPECT_EQ(writeScientific(-1.25), "-1.25E+00");
    EXPECT_EQ(readNumber("2.5E-3"), 0.0025);
    EXPECT_EQ(readNumber("2,5"), 2);
    for (auto [text, result] : {std::pair{"1 / 3", ".333333333333333"},
                                {"2.5 * 2", "5"},
                                {"sin 30", ".5"},
                                {"1.5 + 1.25", "2.75"}}) {
        std::string expression = text;
        std::int16_t code = -1;
        Evaluer(expression, code, 0);
        EXPECT_EQ(code, 0);
        EXPECT_EQ(expression, result);
    }

    std::locale::global(savedGlobal);
    std::setlocale(LC_ALL, savedC.c_str());
    if (!cLocale) std::fprintf(stderr, "note: no C library locale with a decimal comma\n");
}
