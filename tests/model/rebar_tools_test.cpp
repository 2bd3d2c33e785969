#include "model/rebar_tools.h"

#include <gtest/gtest.h>

namespace nuv {
namespace {

Model with_bars(std::initializer_list<TPOS> positions) {
    Model m;
    for (const TPOS& p : positions) ADD_SINGLE_REBAR(m, p.X, p.Y, 20.0);
    return m;
}

TEST(RebarToolsTest, AddAppendsAndGrowsByOne) {
    Model m = with_bars({{0, 0}});
    ADD_SINGLE_REBAR(m, 12.5, -3.0, 25.0);
    ASSERT_EQ(m.NBAR, 2);
    EXPECT_EQ(m.BAR.size(), 3u);
    EXPECT_EQ(m.BAR[2].X, 12.5);
    EXPECT_EQ(m.BAR[2].Y, -3.0);
    EXPECT_EQ(m.BAR[2].DB, 25.0);
}

TEST(RebarToolsTest, DeleteSingleMovesTheLastBarIntoThePlace) {
    Model m = with_bars({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
    DELETE_SINGLE_BAR(m, 2, 0);
    ASSERT_EQ(m.NBAR, 4);
    EXPECT_EQ(m.BAR[2].X, 5);
    EXPECT_EQ(m.BAR[4].X, 4);
    DELETE_SINGLE_BAR(m, 2.0000001, 0);  // exact comparison: no bar there
    EXPECT_EQ(m.NBAR, 4);
}

TEST(RebarToolsTest, DeleteRebarsWorksByPositionInSelectionOrder) {
    // Bars 2 and 4 share a position: deleting bar 4 by selection removes bar 2.
    Model m = with_bars({{0, 0}, {7, 7}, {1, 1}, {7, 7}, {2, 2}});
    m.BAR[4].DB = 32.0;
    m.SEL_BAR.add(4);
    m.SEL_BAR.add(1);
    DELETE_REBARS(m);
    EXPECT_EQ(m.SEL_BAR.count, 0);
    ASSERT_EQ(m.NBAR, 3);
    // (7,7) first: bar 2 takes bar 5 (2,2); then (0,0): bar 1 takes bar 4 (7,7 d32).
    EXPECT_EQ(m.BAR[1].DB, 32.0);
    EXPECT_EQ(m.BAR[2].X, 2);
    EXPECT_EQ(m.BAR[3].X, 1);
}

// The first bar at a position stays with its own diameter; positions are
// compared exactly, in both coordinates.
TEST(RebarToolsTest, RemoveRepRebarKeepsTheFirstBarAtEachPosition) {
    Model m;
    for (const TBAR& b : {TBAR{0, 0, 20}, TBAR{0, 0, 25}, TBAR{100, 0, 20}, TBAR{0, 1e-9, 16}, TBAR{100, 0, 32},
                          TBAR{0, 0, 12}})
        ADD_SINGLE_REBAR(m, b.X, b.Y, b.DB);
    REMOVE_REP_REBAR(m);
    ASSERT_EQ(m.NBAR, 3);
    ASSERT_EQ(m.BAR.size(), 4u);
    EXPECT_EQ(m.BAR[1].DB, 20);
    EXPECT_EQ(m.BAR[2].X, 100);
    EXPECT_EQ(m.BAR[2].DB, 20);
    EXPECT_EQ(m.BAR[3].Y, 1e-9);
    EXPECT_EQ(m.BAR[3].DB, 16);
}

}  // namespace
}  // namespace nuv
