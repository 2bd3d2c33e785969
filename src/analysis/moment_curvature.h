#pragma once
// Moment-curvature at a constant axial force by strain control: the strain
// of the most compressed control point rises in equal steps and each step
// is an independent ultimate-type state at that strain.

#include <vector>

#include "analysis/curve_values.h"
#include "analysis/working_set.h"
#include "common/progress.h"
#include "model/model.h"
#include "platform/messages.h"

namespace nuv {

// Extent of the control points in X and in Y (largest minus smallest), mm.
struct FibZone {
    double ZONE_X = 0.0;
    double ZONE_Y = 0.0;
};
// Refuses (AnalysisRefused) a section without control points.
FibZone GET_FIB_ZONE(const Model& m);

struct Type2Result {
    double LOAD_FRACTION = 0.0;
    double KMIN_EPS = 0.0;  // the largest control-point strain of the last iteration, before its scaling
    double KMAX_EPS = 0.0;  // the smallest one
    bool converged = false;  // R < 1e-4
    int passes = 0;          // section passes of the solve
};

// The load fraction of (P, MX, MY) (kN, kN·m, no minima) for strain planes
// whose most compressed control point is at eps_max, whatever SEC_KIND is.
// When no control point is compressed the plane is scaled so that the most
// stretched one reaches eps_max in magnitude (a plane that is zero at every
// control point is left as it is). Reads the section packed in ws.
Type2Result CALC_LOAD_FRACTION_type2(Model& m, AnalysisWorkingSet& ws, double P, double MX, double MY, double eps_max,
                                     Messages& msgs);

// The window's inputs.
enum class MPhiAxis {
    kAboutX,  // "Mxx about X Axis": direction angle 0, moment (0, 1), depth ZONE_Y
    kAboutY,  // "Myy aoubt Y Axis": direction angle −90, moment (1, 0), depth ZONE_X
};
struct MPhiSettings {
    MPhiAxis axis = MPhiAxis::kAboutX;
    bool negative = false;  // "Negative" moment
    double axial_force = 1000.0;  // "Axial Force (kN)", compression positive
    double max_strain = 0.0035;   // "Max Comp strain"
    int steps = 20;               // "Num of Steps"
};

// Steps 0..n: MPHI_M in kN·m (never negative), MPHI_PHI in 1/m; step 0 is
// the origin.
struct MPhiCurve {
    std::vector<double> MPHI_M, MPHI_PHI;
    bool finite() const { return all_finite({&MPHI_M, &MPHI_PHI}); }
    // Largest and smallest control-point strain of each step's final solve.
    std::vector<double> step_eps_max, step_eps_min;
    FibZone zone;
    double direction_angle = 0.0;  // degrees, for the plot
    std::vector<int> unconverged;  // steps whose search did not converge, in order
    std::vector<int> passes;       // section passes of each step's solves
};

constexpr int kMaxMPhiSteps = 100000;
// The largest "Max Comp strain": ten per cent, far past what any concrete
// or steel of the library reaches. Beyond it no step converges and each
// takes its full thousand iterations.
constexpr double kMaxMPhiStrain = 0.1;

// "Run M-Phi Analysis". Refuses a section without fibres or control points,
// a step count outside 0..kMaxMPhiSteps and a Max Comp strain that is not
// above 0 and at most kMaxMPhiStrain. Packs the section; does not touch SEC_KIND or
// the fibre materials.
MPhiCurve run_m_phi_analysis(Model& m, AnalysisWorkingSet& ws, const MPhiSettings& settings, Messages& msgs,
                             Progress* progress = nullptr);

}  // namespace nuv
