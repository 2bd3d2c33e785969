/*
 * Tests check_member at two levels. The MemberCheckTest group hands it a FakeSolver, so the
 * answers and failures come from a table and the calls it makes can be compared exactly. The
 * MemberCheckSectionTest group passes a working set instead, so the solves run on a fibre section,
 * and the fractions that are checked are held against direct CALC_LOAD_FRACTION_TYPE1 calls or
 * against each other. Combinations and their results are one-based, with a filler in slot 0, and a
 * compression is stored negative but reaches the solver positive.
 */
#include "loads/member_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "analysis/fibre_fixtures.h"
#include "analysis/load_fraction.h"
#include "common/parse.h"

namespace nuv {
namespace {

// Combination i of the argument lands in FORCE[i + 1], behind an empty entry at index 0. NFORCE
// leaves that entry out, so two combinations give a FORCE of size 3 and an NFORCE of 2.
Model with_combinations(const std::vector<TFORCE>& combinations) {
    Model m;
    m.FORCE.assign(1, TFORCE{});
    m.FORCE.insert(m.FORCE.end(), combinations.begin(), combinations.end());
    m.NFORCE = static_cast<int>(combinations.size());
    return m;
}

// A stand-in solver that answers from a table and records what it was asked.
struct FakeSolver {
    // A bare number in the table converts to a converged fraction, std::nullopt stands for a solve
    // without a result, and a number below 0 makes the call throw.
    explicit FakeSolver(std::vector<std::optional<SolvedFraction>> a = {}) : answers(std::move(a)) {}

    // Indexed by call order, not by load: the first call gets answers[0], whichever combination it
    // is for.
    std::vector<std::optional<SolvedFraction>> answers;
    struct Call {
        double P, MX, MY;
        CheckMinima minima;
    };
    std::vector<Call> calls;

    // The returned function holds a pointer to this object, so the FakeSolver must outlive it and
    // must not be moved while it is in use.
    LoadFractionSolver function() {
        return [this](double P, double MX, double MY, const CheckMinima& minima) -> std::optional<SolvedFraction> {
            // Recorded before answering, so a call that throws is still in the list, and size() -
            // 1 is the index of the current call.
            calls.push_back({P, MX, MY, minima});
            const std::optional<SolvedFraction> answer = answers.at(calls.size() - 1);
            // NAN compares false here and is returned as a fraction, while -INFINITY is below 0
            // and throws just as -1.0 does.
            if (answer && answer->LOAD_FRACTION < 0) throw std::runtime_error("solver failure");
            return answer;
        };
    }
};

TEST(MemberCheckTest, SolvesEachCombinationWithPNegatedAndTheMinima) {
    Model m = with_combinations({{-500.0, 0.0, 20.0, "A"}, {250.0, -30.0, 0.0, "B"}});
    // Only the presence of an outline matters, since the fake solver never looks at the section.
    // It is what makes SEC_KIND 1 below; without one the kind becomes 2.
    resize_polygon(m.CONC_POLY, 4);
    FakeSolver solver({2.5, 0.5});
    RecordingMessages messages;
    const CheckMinima minima{100.0, 200.0, 300.0};
    const auto outcome = check_member(m, minima, solver.function(), messages, nullptr);
    ASSERT_TRUE(outcome);
    ASSERT_EQ(solver.calls.size(), 2u);
    EXPECT_EQ(solver.calls[0].P, 500.0);
    EXPECT_EQ(solver.calls[0].MX, 0.0);
    EXPECT_EQ(solver.calls[0].MY, 20.0);
    EXPECT_EQ(solver.calls[1].P, -250.0);
    EXPECT_EQ(solver.calls[1].MX, -30.0);
    EXPECT_EQ(solver.calls[1].minima.K_P, 100.0);
    EXPECT_EQ(solver.calls[1].minima.K_MX, 200.0);
    EXPECT_EQ(solver.calls[1].minima.K_MY, 300.0);
    // Slot 0 keeps 0.0, which must stay out of the search for the smallest fraction or it would
    // win over 0.5.
    EXPECT_EQ(outcome->LOAD_FRACTION, (std::vector<double>{0.0, 2.5, 0.5}));
    EXPECT_EQ(m.FORCE[2].P, 250.0) << "the stored combination keeps its sign";
    EXPECT_EQ(outcome->CRIT_COMB, 2);
    EXPECT_EQ(m.SEC_KIND, 1);
    EXPECT_TRUE(messages.texts.empty());
}

// A tie goes to the later combination: with 1.2, 0.8, 0.8 the minimum is first met at 2 and taken
// over by 3. A strict comparison in the search would give 2 and fail the first case.
TEST(MemberCheckTest, CriticalIsTheSmallestAndTheLastAmongEquals) {
    struct Case {
        std::vector<std::optional<SolvedFraction>> fractions;
        int critical;
    };
    const Case cases[] = {
        {{1.2, 0.8, 0.8}, 3},
        {{0.8, 0.8, 1.2}, 2},
        {{0.5, 0.8, 1.2}, 1},
        {{3.0}, 1},
        {{2.0, 2.0, 2.0, 2.0}, 4},
    };
    for (const Case& c : cases) {
        Model m = with_combinations(std::vector<TFORCE>(c.fractions.size()));
        FakeSolver solver(c.fractions);
        NullMessages messages;
        EXPECT_EQ(check_member(m, CheckMinima{}, solver.function(), messages, nullptr)->CRIT_COMB, c.critical);
        EXPECT_EQ(m.SEC_KIND, 2) << "no outline: steel only";
    }
}

TEST(MemberCheckTest, AFailedSolveRecords999AndTheCheckGoesOn) {
    Model m = with_combinations(std::vector<TFORCE>(6));
    // Combination 4 really solves to 1000, above the 999 written for a failure, so a failure
    // cannot be recognised by the size of its fraction, only by the failed list. Combination 5
    // returns a value that is not a number, which counts as failed although the solver did answer.
    FakeSolver solver({1.5, std::nullopt, -1.0 /* throws */, 1000.0, NAN, -INFINITY});
    RecordingMessages messages;
    const auto outcome = check_member(m, CheckMinima{}, solver.function(), messages, nullptr);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->failed, (std::vector<int>{2, 3, 5, 6}));
    EXPECT_EQ(outcome->CRIT_COMB, 1) << "a fraction that is not a number is never the critical one";
    EXPECT_EQ(messages.texts,
              (std::vector<std::string>{failed_solve_message(2), failed_solve_message(3), failed_solve_message(5),
                                        failed_solve_message(6)}));
    EXPECT_EQ(messages.texts[0], "Load combination 2 could not be solved; its load fraction is set to 999.");
    EXPECT_EQ(outcome->fraction(2), kFailedLoadFraction);
    EXPECT_EQ(outcome->fraction(3), 999.0);
    EXPECT_EQ(outcome->fraction(4), 1000.0);
    EXPECT_EQ(outcome->fraction(6), 999.0);
}

TEST(MemberCheckTest, AnUnconvergedSolveKeepsItsFractionAndIsListed) {
    Model m = with_combinations(std::vector<TFORCE>(3));
    // The second argument says whether the solve converged. An unconverged 0.7 still competes for
    // the critical place and beats the converged 1.2.
    FakeSolver solver({SolvedFraction(0.7, false), 1.2, SolvedFraction(0.9, false)});
    RecordingMessages messages;
    const auto outcome = check_member(m, CheckMinima{}, solver.function(), messages, nullptr);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->unconverged, (std::vector<int>{1, 3}));
    EXPECT_TRUE(outcome->failed.empty());
    EXPECT_TRUE(messages.texts.empty()) << "reporting is the caller's";
    EXPECT_EQ(outcome->fraction(1), 0.7);
    EXPECT_EQ(outcome->fraction(3), 0.9);
    EXPECT_EQ(outcome->CRIT_COMB, 1);
}

TEST(MemberCheckTest, ReportsProgressBeforeEachSolveAndEndsAtZero) {
    Model m = with_combinations(std::vector<TFORCE>(8));
    FakeSolver solver(std::vector<std::optional<SolvedFraction>>(8, 1.0));
    std::vector<int> progress;
    NullMessages messages;
    Progress heard([&](int p) { progress.push_back(p); });
    // With 8 combinations the reports are 100 * k / 8 for k = 1 to 8, rounded to a whole number,
    // followed by a closing 0.
    check_member(m, CheckMinima{}, solver.function(), messages, &heard);
    // 12.5 and 62.5 round to the even neighbour.
    EXPECT_EQ(progress, (std::vector<int>{12, 25, 38, 50, 62, 75, 88, 100, 0}));
}

TEST(MemberCheckTest, NoCombinationsChangesNothing) {
    Model m;
    // The model has no outline, so a check that went on would turn this 1 into 2. That makes the
    // unchanged value below a real test of the early return.
    m.SEC_KIND = 1;
    FakeSolver solver;
    RecordingMessages messages;
    std::vector<int> progress;
    Progress heard([&](int p) { progress.push_back(p); });
    EXPECT_FALSE(check_member(m, CheckMinima{}, solver.function(), messages, &heard));
    EXPECT_EQ(messages.texts, std::vector<std::string>{"No load combinations to check."});
    EXPECT_EQ(m.SEC_KIND, 1);
    EXPECT_TRUE(solver.calls.empty());
    EXPECT_TRUE(progress.empty());
}

// The reference load of the last solve, in kN and kN·m.
std::array<double, 3> reference_load(const AnalysisWorkingSet& ws) {
    // L is one-based and in N and N·mm, so an axial load of 2.5e6 comes back as 2500.
    return {ws.L[1] / 1000.0, ws.L[2] / 1.0e6, ws.L[3] / 1.0e6};
}

TEST(MemberCheckSectionTest, SolvesOnTheFibresWithTheMinimaApplied) {
    struct Case {
        TFORCE load;
        CheckMinima minima;
        std::array<double, 3> solved_as;  // compression positive
    };
    const Case cases[] = {
        {{0, 0, 0, "zero"}, {}, {0, 1000, 1000}},
        {{-500, 0, 0, "compression"}, {}, {1000, 1000, 1000}},
        {{-2500, -30, 45, "own"}, {0, 0, 0}, {2500, -30, 45}},
    };
    for (const Case& c : cases) {
        Model m = test::small_column();
        // Reset so that the 1 expected below must have been set by the check itself.
        m.SEC_KIND = 0;
        m.FORCE = {TFORCE{}, c.load};
        m.NFORCE = 1;
        AnalysisWorkingSet ws;
        NullMessages messages;
        const auto outcome = check_member(m, ws, c.minima, messages, nullptr);
        ASSERT_TRUE(outcome);
        EXPECT_EQ(reference_load(ws), c.solved_as) << c.load.COMB_NAME;
        EXPECT_EQ(m.SEC_KIND, 1);
        // A second working set keeps the comparison solve free of any state left in ws. It has to
        // be packed from the model before it can be solved on.
        AnalysisWorkingSet direct;
        pack_section(m, direct);
        EXPECT_DOUBLE_EQ(outcome->fraction(1),
                         CALC_LOAD_FRACTION_TYPE1(m, direct, -c.load.P, c.load.MX, c.load.MY, c.minima.K_P,
                                                  c.minima.K_MX, c.minima.K_MY, messages));
    }
}

TEST(MemberCheckSectionTest, TheHeavierOfTwoLoadsIsCritical) {
    Model m = test::small_column();
    // Heavy is exactly twice light in P and both moments, so both lie on one ray from the origin
    // and reach the surface at the same point. The fraction is the multiple of the load that gets
    // there, hence half as large for heavy. Zero minima keep the two proportional.
    m.FORCE = {TFORCE{}, TFORCE{-2000, 100, 50, "light"}, TFORCE{-4000, 200, 100, "heavy"}};
    m.NFORCE = 2;
    AnalysisWorkingSet ws;
    RecordingMessages messages;
    const auto outcome = check_member(m, ws, CheckMinima{0, 0, 0}, messages, nullptr);
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_NEAR(outcome->fraction(1), 2.0 * outcome->fraction(2), 1e-3 * outcome->fraction(1));
    EXPECT_EQ(outcome->CRIT_COMB, 2);
}

TEST(MemberCheckSectionTest, SolvesCutShortAreListedAsUnconverged) {
    Model m = test::small_column();
    m.FORCE = {TFORCE{}, TFORCE{-2000, 100, 50, "A"}, TFORCE{-4000, 0, 0, "squash"}};
    m.NFORCE = 2;
    NullMessages messages;
    for (SolverKind solver : {SolverKind::kFast, SolverKind::kPlain}) {
        AnalysisWorkingSet ws;
        ws.solver = solver;
        // Cuts the fast solver off after very few passes. It is set before the check and has to
        // survive the packing of the section into ws.
        ws.fast_passes = {2, 2, 0};
        const auto outcome = check_member(m, ws, CheckMinima{0, 0, 0}, messages, nullptr);
        ASSERT_TRUE(outcome);
        if (solver == SolverKind::kFast) {
            // Pure compression is met by the first plane; the other is not.
            EXPECT_EQ(outcome->unconverged, std::vector<int>{1});
            EXPECT_TRUE(std::isfinite(outcome->fraction(1)));
        } else {
            EXPECT_TRUE(outcome->unconverged.empty()) << "the plain iteration has its own 1000 passes";
        }
    }
}

TEST(MemberCheckSectionTest, FractionsDoNotDependOnThreadsOrOrder) {
    // Enough combinations for the check to chart the surface first; every
    // minimum 0, so loads of every kind, tension with small moments too.
    std::vector<TFORCE> loads;
    unsigned long long seed = 99;
    const auto next = [&seed] {
        // A fixed seed gives the same loads on every run. The shift keeps the top 53 bits, and
        // dividing by 2^53 puts the result in [0, 1) without rounding.
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(seed >> 11) / 9007199254740992.0;
    };
    for (int i = 0; i < kChartedCheckSize + 50; ++i) {
        // The product of two draws favours small moments, and the angle spreads them over all
        // directions of bending.
        const double M = 400.0 * next() * next(), angle = 6.283185307179586 * next();
        // Compression runs from -1000, a tension, up to 5000, and is negated for storing.
        loads.push_back({-(-1000.0 + 6000.0 * next()), M * std::sin(angle), M * std::cos(angle), "C"});
    }
    std::vector<TFORCE> reversed(loads.rbegin(), loads.rend());
    const auto check = [](const std::vector<TFORCE>& combinations, int jobs) {
        Model m = test::small_column();
        m.FORCE.assign(1, TFORCE{});
        m.FORCE.insert(m.FORCE.end(), combinations.begin(), combinations.end());
        m.NFORCE = static_cast<int>(combinations.size());
        AnalysisWorkingSet ws;
        NullMessages messages;
        const auto outcome = check_member(m, ws, CheckMinima{0, 0, 0}, messages, nullptr, jobs);
        EXPECT_TRUE(outcome && outcome->failed.empty());
        // Slot 0 is dropped, so result i belongs to combinations[i] and a reversed run can be
        // turned back by a plain reverse.
        return std::vector<double>(outcome->LOAD_FRACTION.begin() + 1, outcome->LOAD_FRACTION.end());
    };
    const std::vector<double> one = check(loads, 1);
    // Exact equality, not a tolerance: a start point taken from a neighbouring solve would change
    // the last digits with the split over threads or with the order.
    EXPECT_EQ(check(loads, 3), one);
    std::vector<double> backwards = check(reversed, 2);
    std::reverse(backwards.begin(), backwards.end());
    EXPECT_EQ(backwards, one);
    // The chart only starts the search: each fraction is that of a solve on
    // its own, to the solver's precision.
    // (A few loads whose ray grazes a fold of the faceted surface meet it
    // at another state from another start: 2e-4 apart at worst here.)
    Model m = test::small_column();
    AnalysisWorkingSet ws;
    pack_section(m, ws);
    NullMessages quiet;
    for (size_t i = 0; i < loads.size(); i += 25)
        EXPECT_NEAR(one[i], CALC_LOAD_FRACTION_TYPE1(m, ws, -loads[i].P, loads[i].MX, loads[i].MY, 0, 0, 0, quiet),
                    1e-3 * one[i])
            << i;
}

TEST(MemberCheckSectionTest, ASectionWithoutFibresIsRefusedUnchanged) {
    Model m;
    m.FORCE = {TFORCE{}, TFORCE{-2000, 100, 50, "A"}};
    m.NFORCE = 1;
    AnalysisWorkingSet ws;
    NullMessages messages;
    // The refusal is an exception and not an empty result, which stands for having no
    // combinations. SEC_KIND must still hold its initial 0 afterwards.
    EXPECT_THROW(check_member(m, ws, CheckMinima{}, messages, nullptr), AnalysisRefused);
    EXPECT_EQ(m.SEC_KIND, 0);
}

}  // namespace
}  // namespace nuv
