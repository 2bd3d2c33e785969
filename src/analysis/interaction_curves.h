#pragma once
// P-M curves (axial force against moment for one bending direction and its
// opposite) and Myy-Mzz curves (the two moments at a fixed axial force).
// Every point is one load-fraction solve along a ray of load space.
//
// A bending direction θ (degrees) is the moment direction (MX, MY) =
// (sin θ, cos θ): θ = 0 is pure MY, θ = 90 pure MX.

#include <vector>

#include "analysis/curve_values.h"
#include "analysis/working_set.h"
#include "common/progress.h"
#include "model/model.h"
#include "platform/messages.h"

namespace nuv {

// Points 1..2n + 2 of a P-M run with n = PM_STEPS (entry 0 stays 0): point 1
// is the tension end (with the fast solver where the pure-tension ray meets
// the surface; with the plain one the capacity at P_MIN in direction ANG), 2..n + 1 run to pure compression,
// n + 2..2n + 1 back to the tension end in direction ANG + 180, and point
// 2n + 2 repeats point 1. kN and kN·m, compression positive; PM_M is the
// signed resultant moment, negative on the second half.
struct PmCurve {
    double ANG = 0.0;  // bending angle of the run, degrees
    std::vector<double> PM_P, PM_MX, PM_MY, PM_M;
    double P_MAX = 0.0;  // kN, as left in the working set
    double P_MIN = 0.0;
    // Points whose solve, or the bending-capacity solve that set their ray,
    // did not reach R < 1e-4, in order.
    std::vector<int> unconverged;
    std::vector<int> passes;  // section passes of each point's solves, indexed as the points

    int steps() const { return PM_P.size() < 3 ? 0 : static_cast<int>(PM_P.size() - 3) / 2; }
    int point_count() const { return PM_P.empty() ? 0 : static_cast<int>(PM_P.size()) - 1; }
    // False when a solve left a point that is not a number (a singular section).
    bool finite() const { return all_finite({&PM_P, &PM_MX, &PM_MY, &PM_M}); }
};

// Points 0..MM_STEPS of a Myy-Mzz run, θ = i·360/MM_STEPS; the last repeats
// the first.
struct MmCurve {
    double AXIAL_FORCE = 0.0;  // kN, compression positive
    std::vector<double> MM_MX, MM_MY;
    // Axial force each point carries, kN: AXIAL_FORCE, or a little less
    // where the search took the point at which the load's own ray first
    // meets the surface.
    std::vector<double> MM_P;
    std::vector<int> unconverged;  // points whose search did not converge, in order
    std::vector<int> passes;       // section passes of each point's solves

    bool finite() const { return all_finite({&MM_MX, &MM_MY}); }
};

// The most steps a run takes: far beyond any use, small enough that a typo
// cannot run for hours or overflow the point counts.
constexpr int kMaxPmSteps = 10000;
constexpr int kMaxMmSteps = 3600;

// Refuses (AnalysisRefused) a section without fibres or PM_STEPS outside
// 2..kMaxPmSteps. Packs
// the section, sets ws.P_MAX/P_MIN and solves with minima 0; neither sets
// SEC_KIND nor refreshes the fibre materials.
PmCurve RUN_PM_CURVE_ANALYSIS(Model& m, AnalysisWorkingSet& ws, double ANG, Messages& msgs,
                              Progress* progress = nullptr);

// Refuses a section without fibres or MM_STEPS outside 1..kMaxMmSteps.
// AXIAL_FORCE in kN.
MmCurve RUN_MM_CURVE_ANALYSIS(Model& m, AnalysisWorkingSet& ws, double AXIAL_FORCE, Messages& msgs,
                              Progress* progress = nullptr);

// The moments in direction (SINA, COSA) that put the load (NN, MX, MY) on
// the resistance surface at axial force NN (kN); NN returns as the axial
// force of the point found. Reads the section packed in ws. Repeats
// load-fraction solves until one is within 0.001 of 1; returns whether the
// point was found, within that tolerance and with R < 1e-4.
// The section passes of its solves are added to *passes when given.
bool CALC_PMM_POINT(Model& m, AnalysisWorkingSet& ws, double SINA, double COSA, double& NN, double& MX, double& MY,
                    Messages& msgs, int* passes = nullptr);

// "Run P-M Analysis" chooses ANG by its radio item: "Mxx" 0, "Myy" −90,
// "M with Angle" minus the typed angle.
enum class PmDirection { kMxx, kMyy, kWithAngle };
double pm_run_angle(PmDirection direction, double typed_angle);

}  // namespace nuv
