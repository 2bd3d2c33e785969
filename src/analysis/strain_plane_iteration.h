#pragma once
// The plain iteration of the load-fraction solvers: a constant-stiffness
// Newton iteration on the resultants with the strain plane re-scaled to the
// strain limit before every evaluation. It is the reference the fast solver
// is tested against and the fallback it keeps going with when it stalls.

#include <limits>

#include "analysis/strain_limit.h"
#include "analysis/working_set.h"
#include "model/model.h"
#include "platform/messages.h"

namespace nuv {

constexpr double kForceFactor = 1000.0;      // kN to N
constexpr double kMomentFactor = 1000000.0;  // kN·m to N·mm
constexpr double kResidualTolerance = 1e-4;  // R must fall below it
constexpr int kIterationLimit = 1000;        // passes of the plain iteration

struct SolveResult {
    double LAMDA = 0.0;  // load fraction of the returned iterate
    double EMAX = 0.0;   // extreme control-point strains of that iterate, before its scaling
    double EMIN = 0.0;
    double residual = std::numeric_limits<double>::quiet_NaN();  // its R
    int passes = 0;                                              // section evaluations of the solve
    bool converged = false;                                      // R < 1e-4
};

// The plane an iterate was evaluated at, before and after its scaling to the
// strain limit.
struct PlaneEvaluation {
    Vector3 unscaled{};
    Vector3 plane{};
};

// Repacks ws.section when it does not describe the model's fibres and
// control points (never packed, or packed for another mesh).
void ensure_packed(const Model& m, AnalysisWorkingSet& ws);

// Forms and inverts the stiffness into ws.KK ("Singular matrix." goes to
// msgs) and sets ws.ABC to the elastic plane of the reference load ws.L.
void start_solve(const Model& m, AnalysisWorkingSet& ws, Messages& msgs);

// R = |LAMDA·L − S| / |S|, the force and the moments mixed in N and N·mm.
double relative_residual(double LAMDA, const Vector3& L, const Vector3& S);

// How the iteration runs: as written (the plain solver), or as the fast
// solver's fallback, which keeps the iterate of smallest R and sums the
// fibres with the fast solver's grouped pass (the same resultants to the
// last bits, in a third of the time).
enum class PlainRun { kAsWritten, kFallback };

// The iteration from ws.ABC for at most max_passes evaluations, until R
// falls below the tolerance. Returns the last iterate, or as a fallback the
// one of smallest R (ws.S and ws.ABC then belong to it); `at` receives its
// planes. converged says R < 1e-4 whatever the tolerance.
SolveResult plain_iterations(AnalysisWorkingSet& ws, const StrainLimit& limit, int max_passes, PlainRun run,
                             PlaneEvaluation& at, double tolerance = kResidualTolerance);

// Writes the fibres' EPS and STRESS for at.plane and the control points' EPS
// for at.unscaled, unless ws.write_state is false.
void write_solve_state(Model& m, const AnalysisWorkingSet& ws, const PlaneEvaluation& at);

}  // namespace nuv
