/*
 * Checks that parse_double and parse_int take a whole trimmed text or throw ConversionError, and
 * that trim cuts only at the ends.
 */
#include "common/parse.h"

#include <gtest/gtest.h>

namespace nuv {
namespace {

TEST(ParseTest, AcceptsSurroundingBlanksAndSigns) {
    EXPECT_DOUBLE_EQ(parse_double(" 1.5 "), 1.5);
    EXPECT_DOUBLE_EQ(parse_double("-300.50000"), -300.5);
    EXPECT_DOUBLE_EQ(parse_double("+2e3"), 2000.0);
    EXPECT_DOUBLE_EQ(parse_double("100"), 100.0);
    EXPECT_EQ(parse_int(" 12\t"), 12);
    EXPECT_EQ(parse_int("-3"), -3);
}

TEST(ParseTest, RefusesTextThatIsNotANumber) {
    // The C library's strtod would take nan, inf and 0x10, and would stop quietly at the x of
    // 1.5x, so these need refusing on purpose.
    for (const char* bad : {"abc", "", "  ", "1.5x", "1,5", "nan", "inf", "0x10", "+-5", "++5", "--5"}) {
        try {
            parse_double(bad);
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const ConversionError& e) {
            // The message quotes the text as it was given, blanks included.
            EXPECT_EQ(std::string(e.what()), "'" + std::string(bad) + "' is not a valid floating point value");
        }
    }
    // 99999999999 is well formed but does not fit a 32-bit integer; it must be refused, not
    // wrapped.
    for (const char* bad : {"abc", "1.5", "", "99999999999", "+-5", "++5"}) {
        try {
            parse_int(bad);
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(bad) + "' is not a valid integer value");
        }
    }
}

TEST(ParseTest, TrimRemovesBlanksAndControlCharacters) {
    EXPECT_EQ(trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(trim(""), "");
}

}  // namespace
}  // namespace nuv
