/*
 * Pins the exact wording of the notices about solves that did not converge, for curve points,
 * surface points and load combinations. The line functions give one string per failing item, while
 * the message functions fold the numbers into one sentence and return nullopt when nothing failed.
 * The tests also fix how a stored index becomes an angle or a combination name.
 */
#include "reports/convergence_notes.h"

#include <gtest/gtest.h>

namespace nuv {
namespace {

TEST(ConvergenceNotesTest, CurvePointsOneLineEachOrOneMessage) {
    EXPECT_EQ(unconverged_point_lines({1, 62}, "point"),
              (std::vector<std::string>{"point 1: the solve did not converge (R < 1e-4 not reached)",
                                        "point 62: the solve did not converge (R < 1e-4 not reached)"}));
    // Neighbouring numbers fold into a range: 3 and 4 become 3-4 while 9 stands alone, yet the
    // count stays 3.
    EXPECT_EQ(unconverged_points_message({3, 4, 9}, "steps"),
              "The solve did not converge (R < 1e-4 not reached) for 3 steps (3-4, 9); they show the iterates the "
              "solver returned.");
    // Two thousand failing steps make a message of a few ranges, not a list
    // taller than the screen.
    std::vector<int> many;
    // Dropping the multiples of 100 leaves 20 runs of 99 numbers, 1980 steps; five ranges are
    // spelled out and the other 15 only counted.
    for (int i = 1; i <= 2000; ++i)
        if (i % 100 != 0) many.push_back(i);
    EXPECT_EQ(unconverged_points_message(many, "steps", "The likely cause: C."),
              "The solve did not converge (R < 1e-4 not reached) for 1980 steps (1-99, 101-199, 201-299, 301-399, "
              "401-499 and 15 more); they show the iterates the solver returned. The likely cause: C.");
    EXPECT_EQ(unconverged_points_message({}, "points"), std::nullopt);
    EXPECT_TRUE(unconverged_point_lines({}, "point").empty());

    PmmSurface surface;
    // The index counts steps of 30 degrees, so 2 reads as 60 and 5 as 150.
    surface.unconverged[2] = {5};
    surface.unconverged[5] = {1, 62};
    EXPECT_EQ(unconverged_surface_lines(surface),
              (std::vector<std::string>{
                  "curve at 60 degrees, point 5: the solve did not converge (R < 1e-4 not reached)",
                  "curve at 150 degrees, point 1: the solve did not converge (R < 1e-4 not reached)",
                  "curve at 150 degrees, point 62: the solve did not converge (R < 1e-4 not reached)"}));
}

TEST(ConvergenceNotesTest, CombinationsByNumberAndName) {
    Model m;
    // Entry 0 is a filler, so combination 3 is FORCE[3], named C.
    m.FORCE = {TFORCE{}, TFORCE{0, 0, 0, "A"}, TFORCE{0, 0, 0, "B"}, TFORCE{0, 0, 0, "C"}};
    m.NFORCE = 3;
    MemberCheckOutcome outcome;
    EXPECT_EQ(unconverged_combinations_message(m, outcome), std::nullopt);
    outcome.unconverged = {1, 3};
    EXPECT_EQ(unconverged_combination_lines(m, outcome).back(),
              "combination 3 (C): the solve did not converge (R < 1e-4 not reached); its load fraction is the "
              "iterate the solver returned");
    EXPECT_EQ(unconverged_combinations_message(m, outcome),
              "The solve did not converge (R < 1e-4 not reached) for combinations 1 (A), 3 (C); their load "
              "fractions are the iterates the solver returned.");
}

}  // namespace
}  // namespace nuv
