#pragma once
// The member check: the load fraction of every load combination and the
// critical combination, the one with the smallest.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/surface_atlas.h"
#include "analysis/working_set.h"
#include "common/progress.h"
#include "model/model.h"
#include "platform/messages.h"

namespace nuv {

// Minimum magnitudes given to every solve (kN, kN·m).
struct CheckMinima {
    double K_P = 1000.0;
    double K_MX = 1000.0;
    double K_MY = 1000.0;
};

// A combination's load fraction and whether its solve reached R < 1e-4 (an
// unconverged solve still gives the fraction of the iterate it returned).
struct SolvedFraction {
    SolvedFraction(double fraction, bool reached = true, int section_passes = 0)
        : LOAD_FRACTION(fraction), converged(reached), passes(section_passes) {}
    double LOAD_FRACTION;
    bool converged;
    int passes;  // section passes of the solve
};

// Solves one combination: P in kN, positive in compression, MX and MY in
// kN·m. Returns its load fraction, or nothing when the solve fails; an
// exception thrown by the solver or a fraction that is not finite counts as
// a failure too.
using LoadFractionSolver =
    std::function<std::optional<SolvedFraction>(double P, double MX, double MY, const CheckMinima& minima)>;

// Load fraction recorded for a combination whose solve failed.
constexpr double kFailedLoadFraction = 999.0;

// What a failed solve of combination i reports.
inline std::string failed_solve_message(int i) {
    return "Load combination " + std::to_string(i) + " could not be solved; its load fraction is set to 999.";
}

inline constexpr const char* kNoCombinationsMessage = "No load combinations to check.";

// What a member check found: the one home of the load fractions and the
// critical combination, which every table, report and file reads from here.
struct MemberCheckOutcome {
    CheckMinima minima;                     // the minima every solve was given
    std::vector<double> LOAD_FRACTION{0.0};  // LOAD_FRACTION[i] of combination i, from 1
    int CRIT_COMB = 0;                      // the smallest load fraction's combination
    std::vector<int> failed;  // combinations whose solve failed, in order
    std::vector<int> unconverged;  // combinations whose solve did not reach R < 1e-4, in order
    std::vector<int> passes;       // section passes of each combination's solve, entry i - 1 for combination i

    // Combination i's load fraction; 0 for an index outside the checked list.
    double fraction(int i) const;
    // Whether CRIT_COMB names one of the first `count` combinations.
    bool names_critical(int count) const { return CRIT_COMB >= 1 && CRIT_COMB <= count; }
};

// Combination i's load fraction by the last check; 0 without one.
double load_fraction_of(const std::optional<MemberCheckOutcome>& check, int i);

// "Check Member": sets SEC_KIND, solves every combination with its P negated
// and gives the outcome its LOAD_FRACTION (a failed solve reports
// failed_solve_message and records kFailedLoadFraction; an unconverged one
// keeps its fraction and is listed in the outcome), then CRIT_COMB, the
// smallest load fraction's index, the last one among equals. Progress goes to the nearest
// integer of i / NFORCE × 100 before combination i is solved, and back to 0
// at the end; a cancel stops the check with Cancelled. With no combinations nothing changes, kNoCombinationsMessage
// is reported and the result is empty.
std::optional<MemberCheckOutcome> check_member(Model& m, const CheckMinima& minima, const LoadFractionSolver& solve,
                                               Messages& messages, Progress* progress);

// The solver of the section's fibres: CALC_LOAD_FRACTION_TYPE1 on the
// section packed in ws with the solver ws names, "Singular matrix." going
// to msgs; a fast solve starts from the atlas when one is given.
LoadFractionSolver section_solver(Model& m, AnalysisWorkingSet& ws, Messages& msgs,
                                  const SurfaceAtlas* atlas = nullptr);

// "Check Member" on the section's fibres: with combinations to check, a
// section without fibres is refused (AnalysisRefused) before anything
// changes; otherwise the fibres are packed into ws and every combination is
// solved as section_solver would, on `jobs` threads (0: one per core). A
// large check starts every fast solve from a chart of the section's
// surface. Each load fraction depends on its combination alone, never on
// the number of threads or the order of the combinations; messages come in
// the order of the combinations, progress from the calling thread, and the
// fibres are left in the state of the last combination's solve.
std::optional<MemberCheckOutcome> check_member(Model& m, AnalysisWorkingSet& ws, const CheckMinima& minima,
                                               Messages& messages, Progress* progress, int jobs = 0);

// Combinations from which a check charts the surface before it solves them.
constexpr int kChartedCheckSize = 200;

}  // namespace nuv
