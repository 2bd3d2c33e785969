#pragma once
// The iteration shared by the two load-fraction solvers: a constant-stiffness
// Newton iteration on the resultants with the strain plane re-scaled to the
// strain limit before every evaluation.

#include <functional>

#include "analysis/working_set.h"
#include "model/model.h"
#include "platform/messages.h"

namespace nuv {

constexpr double kForceFactor = 1000.0;      // kN to N
constexpr double kMomentFactor = 1000000.0;  // kN·m to N·mm

struct PlaneIterationResult {
    double LAMDA = 0.0;  // load fraction of the last iteration
    double EMAX = 0.0;   // extreme control-point strains of the last iteration, before its scaling
    double EMIN = 0.0;
};

// The factor that brings a plane with these extreme control-point strains to
// the strain limit.
using StrainLimitRule = std::function<double(double EMAX, double EMIN)>;

// Repacks ws.section when it does not describe the model's fibres and
// control points (never packed, or packed for another mesh).
void ensure_packed(const Model& m, AnalysisWorkingSet& ws);

// Solves from the reference load in ws.L (N, N·mm): forms and inverts the
// stiffness, iterates at most 1000 times until the relative residual is
// below 1e-4, and writes the fibres' EPS/STRESS (last evaluated plane) and
// the control points' EPS (the plane before its last scaling) back to m.
// EMAX and EMIN start at 0, or at the first control point's strain when
// extremes_from_first_point is set.
PlaneIterationResult iterate_strain_plane(Model& m, AnalysisWorkingSet& ws, bool extremes_from_first_point,
                                          const StrainLimitRule& factor, Messages& msgs);

}  // namespace nuv
