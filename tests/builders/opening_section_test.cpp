/*
 * Builds rectangular and circular openings and checks their vertices, that a second opening takes
 * the place of the first, and that refused input changes nothing. The comparisons of bars and of
 * the whole model go through the text snapshot.
 */
#include "builders/opening_section.h"

#include <gtest/gtest.h>

#include "builders/model_snapshot.h"
#include "builders/typical_section.h"
#include "common/parse.h"

namespace nuv {
namespace {

TEST(OpeningTest, DefaultRectangleIs400WideAnd300High) {
    Model m;
    build_default_rectangle_column(m);
    // The snapshot from "bars" onwards leaves out the list of openings, which is expected to
    // change, and keeps the bars and the counters behind them.
    const std::string bars = testing::snapshot(m).substr(testing::snapshot(m).find("bars"));
    build_opening(m, opening_defaults());
    ASSERT_EQ(m.NOPENING, 1);
    const TPOLYSHAPE& p = m.OPEN_SEC[1];
    const std::vector<TPOS> want = {{-200, -150}, {0, -150}, {200, -150}, {200, 0},
                                    {200, 150},   {0, 150},  {-200, 150}, {-200, 0}};
    ASSERT_EQ(p.NPOINT, 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_DOUBLE_EQ(p.PT[i].X, want[i].X);
        EXPECT_DOUBLE_EQ(p.PT[i].Y, want[i].Y);
    }
    EXPECT_EQ(testing::snapshot(m).substr(testing::snapshot(m).find("bars")), bars);
}

TEST(OpeningTest, CircleVertexZeroAndASecondOpeningReplacesTheFirst) {
    Model m;
    build_opening(m, opening_defaults());
    OpeningInput circle = opening_defaults(kCircularOpening);
    circle.boxes.set("d", "200");
    circle.boxes.set("X", "100");
    circle.boxes.set("Y", "-50");
    build_opening(m, circle);
    EXPECT_EQ(m.NOPENING, 1);
    // Slot 0 is unused, so one opening means a vector of two; a third entry would mean the first
    // opening had been kept.
    EXPECT_EQ(m.OPEN_SEC.size(), 2u);
    const TPOLYSHAPE& p = m.OPEN_SEC[1];
    ASSERT_EQ(p.NPOINT, 24);
    // Centre 100 plus radius 200 / 2. An opening has vertex 0 at 0 degrees, where the concrete
    // circle begins one step further on.
    EXPECT_DOUBLE_EQ(p.PT[0].X, 200);
    EXPECT_DOUBLE_EQ(p.PT[0].Y, -50);
    EXPECT_NEAR(p.PT[24].X, 200, 1e-9);  // the spare repeats vertex 0
}

TEST(OpeningTest, RefusedValuesLeaveTheModelUnchanged) {
    Model m;
    // An opening is already in place, so a refused build that cleared the old one first would be
    // noticed.
    build_opening(m, opening_defaults());
    const std::string before = testing::snapshot(m);
    const std::vector<std::tuple<int, std::string, std::string>> cases = {
        {kRectangleOpening, "b", "0"}, {kRectangleOpening, "h", "-10"}, {kCircularOpening, "d", "0"}};
    for (const auto& [shape, box, text] : cases) {
        OpeningInput in = opening_defaults(shape);
        in.boxes.set(box, text);
        try {
            build_opening(m, in);
            ADD_FAILURE() << box << " accepted";
        } catch (const BuilderInputError& e) {
            EXPECT_EQ(e.box_name(), box);
        }
        EXPECT_EQ(testing::snapshot(m), before);
    }
    OpeningInput bad = opening_defaults(kCircularOpening);
    // A decimal comma is not read as a number.
    bad.boxes.set("Y", "1,5");
    EXPECT_THROW(build_opening(m, bad), ConversionError);
    EXPECT_EQ(testing::snapshot(m), before);
}

}  // namespace
}  // namespace nuv
