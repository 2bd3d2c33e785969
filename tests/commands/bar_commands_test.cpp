// The bar edits over typed values: a value no section can have is refused
// before any bar changes, for the windows and "nuvsec bars" alike.

#include "commands/bar_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/polygon_fixtures.h"
#include "model/rebar_tools.h"
#include "model/section_file.h"
#include "model/section_values.h"

namespace nuv::test {
namespace {

// A 400 x 400 outline with two bars, both picked.
Model two_picked_bars() {
    Model m;
    m.CONC_POLY = rectangle(400, 400);
    ADD_SINGLE_REBAR(m, -100, 0, 20);
    ADD_SINGLE_REBAR(m, 100, 0, 20);
    m.SEL_BAR.add(1);
    m.SEL_BAR.add(2);
    return m;
}

TEST(BarCommandsTest, RefusesWhatNoSectionCanHaveAndChangesNothing) {
    struct Case {
        std::function<void(Model&)> command;
        std::string message;
    };
    const Case cases[] = {
        {[](Model& m) { assign_rebar_diameter_command(m, -5); },
         "Rebar Diameter (mm) must be a finite number greater than 0, not -5"},
        {[](Model& m) { assign_rebar_diameter_command(m, 500); },
         "Rebar Diameter (mm) 500 is larger than the section (400 mm across)"},
        {[](Model& m) { add_line_rebars_command(m, 3, 0); },
         "Rebar Diameter(mm) must be a finite number greater than 0, not 0"},
        // Every bar takes memory and a line of the file.
        {[](Model& m) { add_line_rebars_command(m, 2000000000, 20); },
         "Number of New Rebars 2000000000 would give the section more than 1000000 bars, more than a section file "
         "holds"},
        {[](Model& m) { add_line_rebars_command(m, kMaxSectionFileCount - 1, 20); }, "Number of New Rebars 999999"},
    };
    for (const Case& c : cases) {
        Model m = two_picked_bars();
        try {
            c.command(m);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const ImpossibleValue& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message);
        }
        EXPECT_EQ(m.NBAR, 2);
        EXPECT_EQ(m.BAR[1].DB, 20.0);
        EXPECT_EQ(m.SEL_BAR.count, 2);
    }
}

}  // namespace
}  // namespace nuv::test
