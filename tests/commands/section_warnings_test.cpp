/*
 * Checks the warnings a section gets for bars outside its polygons, bars that overlap and an
 * unlikely amount of steel. Each case places bars in the same holed outline with a steel plate
 * beside it and compares the full list of messages, so a warning too many fails as well as one
 * missing.
 */
#include "commands/section_warnings.h"

#include <gtest/gtest.h>

#include "model/polygon_fixtures.h"
#include "model/rebar_tools.h"

namespace nuv::test {
namespace {

// A 400 x 400 outline with a 100 x 100 opening at its centre and a steel
// plate outside it, to the right.
Model holed_with_plate() {
    Model m;
    m.CONC_POLY = rectangle(400, 400);
    // Polygons are numbered from 1: the empty shape fills index 0, and the count of 1 leaves it
    // out.
    m.OPEN_SEC = {TPOLYSHAPE{}, rectangle(100, 100)};
    m.NOPENING = 1;
    // The plate is centred at x = 500 and spans 450 to 550, clear of the outline that ends at 200.
    m.STEEL_SEC = {TPOLYSHAPE{}, rectangle(100, 100, 500, 0)};
    m.NSTEELSEC = 1;
    return m;
}

TEST(SectionWarningsTest, NamesBarsOutsideOverlappingAndAnUnlikelyRatio) {
    struct Case {
        const char* what;
        std::vector<TBAR> bars;
        std::vector<std::string> warnings;
    };
    // Bars are numbered from 1 in the order they are added. Bars at -100 and -80 are 20 apart, the
    // sum of their radii, and only touch; those at 100 and 110 are 10 apart and overlap. The
    // concrete area is 400 x 400 less the 100 x 100 opening.
    const Case cases[] = {
        {"bars in concrete, on its edge and in the plate", {{150, 150, 20}, {200, 0, 20}, {500, 0, 20}}, {}},
        {"a bar in the opening and one far away",
         {{150, 150, 20}, {0, 0, 20}, {0, 46500, 20}},
         {"2 bars lie outside every concrete and steel polygon (bar 2, 3)"}},
        {"touching bars pass, overlapping ones do not",
         {{-100, 100, 20}, {-80, 100, 20}, {100, -100, 20}, {110, -100, 20}},
         {"2 bars overlap another bar (bar 3, 4)"}},
        // 4 x 100 mm bars are 31416 mm², 21 % of the 150000 mm² of concrete.
        {"a ratio above 8 %",
         {{-120, -120, 100}, {120, -120, 100}, {120, 120, 100}, {-120, 120, 100}},
         {"the rebar ratio is 20.9 %, above 8 %"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = holed_with_plate();
        for (const TBAR& b : c.bars) ADD_SINGLE_REBAR(m, b.X, b.Y, b.DB);
        EXPECT_EQ(section_warnings(m), c.warnings);
    }
}

// Without any polygon there is no outside, so even a bar 1000 mm away from the other gives no
// warning.
TEST(SectionWarningsTest, BarsAloneHaveNothingToLieOutside) {
    Model m;
    ADD_SINGLE_REBAR(m, 0, 0, 20);
    ADD_SINGLE_REBAR(m, 1000, 0, 20);
    EXPECT_TRUE(section_warnings(m).empty());
}

}  // namespace
}  // namespace nuv::test
