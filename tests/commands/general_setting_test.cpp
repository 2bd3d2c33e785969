// "General Setting " over its boxes as typed.

#include "commands/general_setting.h"

#include <gtest/gtest.h>

#include "common/parse.h"

namespace nuv {
namespace {

TEST(GeneralSettingTest, ReadsAndApplies) {
    Model m;
    // Reading and applying are separate steps: the first only converts and checks the boxes, the
    // second changes the model. Blanks around a number are accepted.
    apply_general_setting(m, read_general_setting(" 12 ", "36", 1));
    EXPECT_EQ(m.PM_STEPS, 12);
    EXPECT_EQ(m.MM_STEPS, 36);
    EXPECT_EQ(m.DESIGN_CODE, 1);
}

TEST(GeneralSettingTest, RefusesBeforeAnythingChanges) {
    struct Case {
        const char* pm;
        const char* mm;
        const char* message_part;  // empty: a conversion error
    };
    // In the last row both boxes are bad and the message names the P-M one, so that box is checked
    // first.
    const Case cases[] = {
        {"abc", "24", ""},
        {"30", "2.5", ""},
        {"1", "24", "P-M Analysis Axial Force Num of Steps must be at least 2"},
        {"30", "0", "Myy-Mzz Analysis Angle Num of Steps must be at least 1"},
        {"-5", "-5", "P-M Analysis"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pm) + " / " + c.mm);
        try {
            read_general_setting(c.pm, c.mm, 0);
            ADD_FAILURE() << "accepted";
        } catch (const ConversionError&) {
            // An empty message_part marks the rows that must end here; a range message expected
            // but not raised fails this line, and the check in the other handler covers the
            // reverse.
            EXPECT_STREQ(c.message_part, "");
        } catch (const UserError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message_part), std::string::npos) << e.what();
            EXPECT_STRNE(c.message_part, "");
        }
    }
    // The third argument is the design code: 0 and 1 are used above, 2 is refused.
    EXPECT_THROW(read_general_setting("30", "24", 2), UserError);
}

}  // namespace
}  // namespace nuv
