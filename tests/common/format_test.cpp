/*
 * Checks the number formatting and rounding helpers against fixed expected texts. The code cases
 * run through one parameterized test, while the locale, non-finite, rounding and padding rules
 * have tests of their own. The expected texts use a point as separator, a three-digit exponent and
 * no sign on a value that rounds to zero.
 */
#include "common/format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace nuv {
namespace {

struct CodeCase {
    const char* code;
    double value;
    const char* expected;
};

class FormatCodeTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(FormatCodeTest, FormatsLikeTheSystemCodes) {
    const auto& c = GetParam();
    EXPECT_EQ(format_code(c.code, c.value), c.expected) << c.code << " of " << c.value;
}

// For E codes the number counts significant digits, not decimals: %0.6E of 100 gives 1.00000E+002,
// six digits in all. For F codes it counts decimals. A minus sign survives only if a nonzero digit
// does: -0.0004 with three decimals gives 0.000, but -0.0005001 gives -0.001. The last case shows
// that one call fills only the first code and leaves the second for a later call.
INSTANTIATE_TEST_SUITE_P(
    Codes, FormatCodeTest,
    ::testing::Values(CodeCase{"%0.3F", 1.5, "1.500"}, CodeCase{"%0.3f", -2.25, "-2.250"},
                      CodeCase{"%0.0F", 1256.0, "1256"}, CodeCase{"%0.2F", 1234567.891, "1234567.89"},
                      CodeCase{"%0.5F", 0.0014344, "0.00143"}, CodeCase{"%0.5F", -300.5, "-300.50000"},
                      CodeCase{"%D", 42, "42"}, CodeCase{"%d", -7, "-7"},
                      CodeCase{"%0.6E", 100.0, "1.00000E+002"}, CodeCase{"%0.5E", 0.00001234567, "1.2346E-005"},
                      CodeCase{"%0.3e", 0.00123, "1.23E-003"}, CodeCase{"%0.5E", 0.0, "0.0000E+000"},
                      CodeCase{"%0.6E", 0.0, "0.00000E+000"}, CodeCase{"%0.5E", -2487039.0, "-2.4870E+006"},
                      CodeCase{"%0.5E", 1.0e123, "1.0000E+123"}, CodeCase{"%0.3F", -0.0004, "0.000"},
                      CodeCase{"%0.0F", -0.4, "0"}, CodeCase{"%0.3F", -0.0, "0.000"},
                      CodeCase{"%0.6E", -0.0, "0.00000E+000"}, CodeCase{"%0.3F", -0.0005001, "-0.001"},
                      CodeCase{"X=%0.2F,Y=%0.2F[mm]", 125.0, "X=125.00,Y=%0.2F[mm]"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(FormatTest, DecimalSeparatorIsAPointWhateverTheLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because the next setlocale call may overwrite the text the pointer leads to.
    const std::string saved = previous ? previous : "C";
    // Both locales write a decimal comma. A system with neither installed skips the two checks.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8")) {
        EXPECT_EQ(format_fixed(1.5, 2), "1.50");
        EXPECT_EQ(format_sci(1.5, 3), "1.50E+000");
    }
    // The locale belongs to the whole process, so later tests would inherit it.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(FormatTest, NonFiniteValuesGiveAText) {
    EXPECT_EQ(format_fixed(std::nan(""), 3), "NAN");
    EXPECT_EQ(format_fixed(INFINITY, 3), "INF");
    EXPECT_EQ(format_sci(-INFINITY, 5), "-INF");
}

TEST(RoundingTest, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, long long> cases[] = {{0.5, 0},  {1.5, 2},   {2.5, 2},   {-0.5, 0}, {-1.5, -2},
                                                  {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {7.0, 7}};
    // A tie goes to the even side, so 1.5 and 2.5 both give 2; 2.5001 is no tie and gives 3.
    for (const auto& [value, expected] : cases) EXPECT_EQ(round_half_even(value), expected) << value;
    // NaN has no integer value, so 0 is the agreed result.
    EXPECT_EQ(round_half_even(std::nan("")), 0);
}

TEST(JustifyTest, PadsWithoutCutting) {
    EXPECT_EQ(RIGHT_JUSTIFY("12", 5), "   12");
    EXPECT_EQ(LEFT_JUSTIFY("12", 5), "12   ");
    // A text longer than the width comes back whole, so a column may shift but no digit is lost.
    EXPECT_EQ(RIGHT_JUSTIFY("123456", 3), "123456");
    EXPECT_EQ(LEFT_JUSTIFY("", 2), "  ");
}

}  // namespace
}  // namespace nuv
