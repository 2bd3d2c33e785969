/*
 * Passes whole lines to getstr and checks the LineFields it returns: the count, the trimmed text
 * of each field and the empty text read beyond the last one.
 */
#include "common/fields.h"

#include <gtest/gtest.h>

#include <vector>

namespace nuv {
namespace {

TEST(FieldsTest, SplitsAtEveryCommaAndTrimsEachField) {
    struct Case {
        std::string line;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"PT, 3 , 1.5 ,\t2.5", {"PT", "3", "1.5", "2.5"}},
        {"", {""}},
        {",,", {"", "", ""}},
        {"FORCE,1,-2.5,0,0,DCON1,", {"FORCE", "1", "-2.5", "0", "0", "DCON1", ""}},
        {"a,\"b,c\",d\r", {"a", "\"b", "c\"", "d"}},  // quotes are ordinary characters
    };
    for (const Case& c : cases) {
        const LineFields f = getstr(c.line);
        ASSERT_EQ(f.count, static_cast<int>(c.fields.size())) << c.line;
        // Fields are numbered from 1 while the expected vector starts at 0, hence k - 1.
        for (int k = 1; k <= f.count; ++k) EXPECT_EQ(f[k], c.fields[k - 1]) << c.line;
        EXPECT_EQ(f[f.count + 1], "") << "fields past the line's own are empty";
    }
}

TEST(FieldsTest, CountsFieldsPastTheTableWithoutKeepingThem) {
    // Fifty-nine commas part 60 fields, the x being the last, so the count must run on after
    // storing has stopped.
    const LineFields f = getstr(std::string(59, ',') + "x");
    EXPECT_EQ(f.count, 60);
    EXPECT_EQ(f[kMaxFields], "");
    EXPECT_EQ(LineError(7, "bad").what(), std::string("Line 7: bad"));
}

}  // namespace
}  // namespace nuv
