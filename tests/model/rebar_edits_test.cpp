/*
 * Runs the rebar editing commands through one table of cases. For each case the test adds the bars
 * in order, selects some by number, applies the edit, and compares the whole bar list with the
 * expected one, including its order. Order matters on both sides: several commands depend on the
 * picking order, and a deletion renumbers bars. The size of BAR and the selection left behind are
 * checked as well, and a separate test covers positions that are not numbers.
 */
#include "model/rebar_edits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "model/rebar_tools.h"
#include "model/remove_repeated_rebars.h"

namespace nuv {
namespace {

struct Bar {
    double x, y, db;
    // Exact comparison without a tolerance, so expected values must be ones the edit reaches
    // without rounding error.
    bool operator==(const Bar& o) const { return x == o.x && y == o.y && db == o.db; }
};

// GoogleTest finds this by argument lookup and prints a readable bar when a comparison fails,
// instead of raw bytes.
void PrintTo(const Bar& b, std::ostream* os) { *os << "(" << b.x << ", " << b.y << ") d" << b.db; }

struct EditCase {
    std::string name;
    std::vector<Bar> bars;
    std::vector<int> selection;  // bar numbers in the order picked
    std::function<void(Model&)> edit;
    std::vector<Bar> expected;  // BAR[1..NBAR] afterwards
    // Cases that leave this out expect an emptied selection; the two refused commands give the
    // number of bars still selected.
    int selected_after = 0;     // a refused command leaves the selection
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

std::vector<Bar> bars_of(const Model& m) {
    std::vector<Bar> bars;
    for (int i = 1; i <= m.NBAR; ++i) bars.push_back({m.BAR[i].X, m.BAR[i].Y, m.BAR[i].DB});
    return bars;
}

class RebarEditsTest : public testing::TestWithParam<EditCase> {};

TEST_P(RebarEditsTest, GivesTheBarsInTheirNewOrderAndEmptiesTheSelection) {
    const EditCase& c = GetParam();
    Model m;
    // Bars are numbered by the order they are added, so the first in the table is bar 1 and the
    // selection can refer to it by that number.
    for (const Bar& b : c.bars) ADD_SINGLE_REBAR(m, b.x, b.y, b.db);
    for (const int i : c.selection) m.SEL_BAR.add(i);
    c.edit(m);
    EXPECT_EQ(bars_of(m), c.expected);
    EXPECT_EQ(m.SEL_BAR.count, c.selected_after);
    // BAR holds the unused slot 0 plus NBAR bars. An edit that lowers NBAR without shrinking the
    // vector, or the other way round, fails here.
    EXPECT_EQ(m.BAR.size(), static_cast<size_t>(m.NBAR) + 1);
}

const std::vector<Bar> kFive{{1, 0, 20}, {2, 0, 20}, {3, 0, 20}, {4, 0, 20}, {5, 0, 20}};

// Deleting bar 2 of five moves bar 5 into its place, hence 1, 5, 3, 4. Adding n bars between two
// makes n + 1 equal gaps: 3 bars over 400 mm stand 100 apart, starting from the bar picked first.
// Aligning by direction keeps the first and last picked bars and spaces the others evenly between
// them: over 300 mm, two inner bars land at 100 and 200 in picking order, d16 before d32, and come
// after the end bars in the list.
INSTANTIATE_TEST_SUITE_P(
    Tools, RebarEditsTest,
    testing::Values(
        EditCase{"DeleteRenumbers", kFive, {2}, DELETE_REBARS, {{1, 0, 20}, {5, 0, 20}, {3, 0, 20}, {4, 0, 20}}},
        // Deleting the higher-numbered of two bars at one place removes the
        // first found there; what is left looks the same.
        EditCase{"DeleteDuplicateTakesTheFirstAtThatPlace",
                 {{0, 0, 20}, {7, 7, 16}, {7, 7, 32}},
                 {3},
                 DELETE_REBARS,
                 {{0, 0, 20}, {7, 7, 32}}},
        EditCase{"DedupeKeepsTheFirstAtEachPlace",
                 {{0, 0, 20}, {0, 0, 25}, {100, 0, 20}},
                 {},
                 REMOVE_REP_REBAR,
                 {{0, 0, 20}, {100, 0, 20}}},
        EditCase{"AlignXTakesTheFirstPickedY",
                 {{200, -30, 20}, {0, 0, 20}, {100, 50, 20}},
                 {2, 3, 1},
                 align_rebars_x,
                 {{200, 0, 20}, {0, 0, 20}, {100, 0, 20}}},
        EditCase{"AlignYTakesTheFirstPickedX",
                 {{200, -30, 20}, {0, 0, 20}, {100, 50, 20}},
                 {3, 1},
                 align_rebars_y,
                 {{100, -30, 20}, {0, 0, 20}, {100, 50, 20}}},
        EditCase{"AlignWithNothingSelectedChangesNothing", {{1, 2, 20}}, {}, align_rebars_x, {{1, 2, 20}}},
        // The inner bars keep their own diameters in picking order (not 25 mm).
        EditCase{"AlignDirRespacesKeepingDiameters",
                 {{0, 0, 20}, {80, -2, 32}, {300, 0, 20}, {37, 5, 16}},
                 {1, 4, 2, 3},
                 align_rebars_dir,
                 {{0, 0, 20}, {300, 0, 20}, {100, 0, 16}, {200, 0, 32}}},
        EditCase{"AlignDirNeedsThreeBars",
                 {{0, 0, 20}, {10, 10, 20}},
                 {1, 2},
                 align_rebars_dir,
                 {{0, 0, 20}, {10, 10, 20}},
                 2},
        EditCase{"AddBetweenTwoBars",
                 {{0, 0, 20}, {400, 0, 20}},
                 {1, 2},
                 [](Model& m) { add_line_rebars(m, 3, 20); },
                 {{0, 0, 20}, {400, 0, 20}, {100, 0, 20}, {200, 0, 20}, {300, 0, 20}}},
        EditCase{"AddFollowsThePickingOrder",
                 {{0, 0, 20}, {0, 300, 20}},
                 {2, 1},
                 [](Model& m) { add_line_rebars(m, 2, 12); },
                 {{0, 0, 20}, {0, 300, 20}, {0, 200, 12}, {0, 100, 12}}},
        EditCase{"AddBelowOneBarAddsNothing",
                 {{0, 0, 20}, {400, 0, 20}},
                 {1, 2},
                 [](Model& m) { add_line_rebars(m, -1, 20); },
                 {{0, 0, 20}, {400, 0, 20}}},
        EditCase{"AddNeedsExactlyTwoBars",
                 {{0, 0, 20}, {400, 0, 20}, {0, 400, 20}},
                 {1, 2, 3},
                 [](Model& m) { add_line_rebars(m, 3, 20); },
                 {{0, 0, 20}, {400, 0, 20}, {0, 400, 20}},
                 3},
        EditCase{"ReplicateInPlaceDoublesTheBars",
                 {{0, 0, 20}, {50, 0, 25}, {100, 0, 20}},
                 {3, 2},
                 [](Model& m) { replicate_rebars(m, 0, 0); },
                 {{0, 0, 20}, {50, 0, 25}, {100, 0, 20}, {100, 0, 20}, {50, 0, 25}}},
        EditCase{"ReplicatedCopiesAreDedupedLater",
                 {{0, 0, 20}, {50, 0, 25}},
                 {1, 2},
                 [](Model& m) {
                     // A zero offset puts the copies exactly on their originals. They are appended
                     // behind them, so the removal that follows keeps the originals.
                     replicate_rebars(m, 0, 0);
                     REMOVE_REP_REBAR(m);
                 },
                 {{0, 0, 20}, {50, 0, 25}}},
        EditCase{"MoveShiftsOnlyTheSelected",
                 {{0, 0, 20}, {50, 0, 25}},
                 {2},
                 [](Model& m) { move_rebars(m, 10, -5); },
                 {{0, 0, 20}, {60, -5, 25}}},
        EditCase{"MoveToXAndToY",
                 {{0, 0, 20}, {50, 7, 25}},
                 {1, 2},
                 [](Model& m) {
                     // Moving to an x empties the selection, so bar 1 must be selected again
                     // before the move to a y. Bar 2 is not, and therefore keeps its y of 7 while
                     // both bars end at x = 30.
                     move_rebars_to_x(m, 30);
                     m.SEL_BAR.add(1);
                     move_rebars_to_y(m, -8);
                 },
                 {{30, -8, 20}, {30, 7, 25}}},
        EditCase{"AssignDiameter",
                 {{0, 0, 20}, {50, 0, 20}, {100, 0, 20}},
                 {3, 1},
                 [](Model& m) { assign_rebar_diameter(m, 32); },
                 {{0, 0, 32}, {50, 0, 20}, {100, 0, 32}}}),
    [](const testing::TestParamInfo<EditCase>& info) { return info.param.name; });

TEST(RemoveRepeatedRebarsTest, KeepsBarsWithoutAComparablePosition) {
    Model m;
    const double nan = std::nan("");
    // NaN compares unequal even to itself, so two bars at a NaN position never count as repeated
    // and all three bars stay.
    ADD_SINGLE_REBAR(m, nan, 0, 20);
    ADD_SINGLE_REBAR(m, nan, 0, 20);
    ADD_SINGLE_REBAR(m, 0, 0, 20);
    REMOVE_REP_REBAR(m);
    EXPECT_EQ(m.NBAR, 3);
}

}  // namespace
}  // namespace nuv
