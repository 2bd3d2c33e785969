#include "analysis/surface_solve.h"

#include <cmath>

#include "analysis/load_fraction.h"
#include "analysis/section_response.h"
#include "analysis/surface_newton.h"

namespace nuv {

namespace {

// Takes the state Newton converged on: its plane is on the limit surface,
// so the control points and the extremes are those of that plane. ws.L is
// the load it carries at t; ABC is corrected once more as an iteration would.
SolveResult take_newton_state(Model& m, AnalysisWorkingSet& ws, const StrainLimit& limit, NewtonResult& n,
                              double LAMDA) {
    n.at.unscaled = n.at.plane;
    const LimitScaling at_plane = scale_to_limit(limit, ws.section, n.at.plane);
    ws.S = n.S;
    CALC_KLS(ws.KK, LAMDA, ws.L, ws.S, n.at.plane, ws.ABC2);
    ws.ABC = ws.ABC2;
    write_solve_state(m, ws, n.at);
    SolveResult r;
    r.LAMDA = n.t;
    r.EMAX = at_plane.EMAX;
    r.EMIN = at_plane.EMIN;
    r.residual = n.residual;
    r.passes = n.passes;
    r.converged = n.converged;
    return r;
}

}  // namespace

SolveResult solve_reference_load(Model& m, AnalysisWorkingSet& ws, const StrainLimit& limit, Messages& msgs) {
    start_solve(m, ws, msgs);
    if (ws.solver == SolverKind::kFast) {
        NewtonResult n = newton_on_limit_surface(ws, limit, SurfaceTarget{{}, ws.L}, ws.fast_passes.newton);
        if (n.converged) return take_newton_state(m, ws, limit, n, n.t);
        ws.ABC = n.at.plane;
        PlaneEvaluation at;
        SolveResult r = plain_iterations(ws, limit, ws.fast_passes.fallback, true, at);
        r.passes += n.passes;
        write_solve_state(m, ws, at);
        return r;
    }
    PlaneEvaluation at;
    const SolveResult r = plain_iterations(ws, limit, kIterationLimit, false, at);
    write_solve_state(m, ws, at);
    return r;
}

SolveResult solve_moment_at_axial_force(Model& m, AnalysisWorkingSet& ws, const StrainLimit& limit, double N,
                                        double dir_mx, double dir_my, Messages& msgs) {
    const Vector3 base{0.0, kForceFactor * N, 0.0, 0.0, 0.0};
    const Vector3 direction{0.0, 0.0, kMomentFactor * dir_mx, kMomentFactor * dir_my, 0.0};
    ws.L = base;
    start_solve(m, ws, msgs);
    // Start from the elastic plane of a moment whose elastic strains weigh
    // as much as those of the axial force: the neutral axis then crosses
    // the section, as it does at most capacities.
    const auto form = [&ws](const Vector3& u, const Vector3& w) {
        double sum = 0.0;
        for (int p = 1; p <= 3; ++p)
            for (int q = 1; q <= 3; ++q) sum += u[p] * ws.KK[p][q] * w[q];
        return sum;
    };
    const double start = N == 0.0 ? 1.0 : std::sqrt(form(base, base) / form(direction, direction));
    for (int p = 1; p <= 3; ++p) ws.L[p] = base[p] + start * direction[p];
    for (int j = 1; j <= 3; ++j) {
        ws.ABC[j] = 0.0;
        for (int p = 1; p <= 3; ++p) ws.ABC[j] += ws.KK[j][p] * ws.L[p];
    }
    NewtonResult n = newton_on_limit_surface(ws, limit, SurfaceTarget{base, direction}, ws.fast_passes.newton);
    for (int p = 1; p <= 3; ++p) ws.L[p] = base[p] + n.t * direction[p];
    SolveResult r = take_newton_state(m, ws, limit, n, 1.0);
    r.converged = r.converged && n.t >= -1e-9 * start;
    return r;
}

bool at_tension_capacity(const PackedSection& sec, double N) {
    double capacity = 0.0;
    for (int k = 0; k < sec.fibre_count(); ++k)
        if (sec.law[k] == FibreLaw::kSteel) capacity += sec.area[k] * sec.strength[k];
    return N <= -capacity / kForceFactor * (1.0 - 1e-12);
}

SolveResult solve_tension_capacity(Model& m, AnalysisWorkingSet& ws, const StrainLimit& limit, Messages& msgs) {
    ws.L = {};
    start_solve(m, ws, msgs);
    PlaneEvaluation at;
    at.plane = at.unscaled = {0.0, -limit.limit, 0.0, 0.0, 0.0};
    ws.ABC = at.plane;
    CALC_SECTION_FORCE(ws);
    ws.L = ws.S;
    write_solve_state(m, ws, at);
    const LimitScaling scaling = scale_to_limit(limit, ws.section, at.plane);
    SolveResult r;
    r.LAMDA = 1.0;
    r.EMAX = scaling.EMAX;
    r.EMIN = scaling.EMIN;
    r.residual = 0.0;
    r.passes = 1;
    r.converged = true;
    return r;
}

}  // namespace nuv
