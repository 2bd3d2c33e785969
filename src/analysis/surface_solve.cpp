#include "analysis/surface_solve.h"

#include <cmath>

#include "analysis/gaussj.h"
#include "analysis/load_fraction.h"
#include "analysis/meridian_search.h"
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

// K⁻¹·L: the plane the section would take under L if it stayed elastic.
Vector3 elastic_plane(const Matrix3& inverse, const Vector3& L) {
    Vector3 plane{};
    for (int j = 1; j <= 3; ++j)
        for (int p = 1; p <= 3; ++p) plane[j] += inverse[j][p] * L[p];
    return plane;
}

}  // namespace

SolveResult solve_reference_load(Model& m, AnalysisWorkingSet& ws, const StrainLimit& limit, Messages& msgs,
                                 const SurfacePoint* start) {
    start_solve(m, ws, msgs);
    if (ws.solver == SolverKind::kFast) {
        const SurfaceTarget target{{}, ws.L};
        NewtonResult n = newton_on_limit_surface(ws, limit, target, ws.fast_passes.newton, start);
        if (n.converged) return take_newton_state(m, ws, limit, n, n.t);
        // Newton stalled on the small facets next to a corner of the
        // surface: search the meridians for the load and let Newton finish.
        const MeridianResult found = search_meridians(ws.section, limit, ws.L, ws.KK, ws.fast_passes.meridians);
        int passes = n.passes + found.passes;
        if (found.point) {
            NewtonResult finished = newton_on_limit_surface(ws, limit, target, ws.fast_passes.newton, &*found.point);
            passes += finished.passes;
            finished.passes = passes;
            if (finished.converged) return take_newton_state(m, ws, limit, finished, finished.t);
        }
        ws.ABC = n.at.plane;
        PlaneEvaluation at;
        SolveResult r = plain_iterations(ws, limit, ws.fast_passes.fallback, PlainRun::kFallback, at);
        r.passes += passes;
        write_solve_state(m, ws, at);
        return r;
    }
    PlaneEvaluation at;
    const SolveResult r = plain_iterations(ws, limit, kIterationLimit, PlainRun::kAsWritten, at);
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
    const double start =
        N == 0.0 ? 1.0 : std::sqrt(CALC_SKL(3, ws.KK, base, base) / CALC_SKL(3, ws.KK, direction, direction));
    for (int p = 1; p <= 3; ++p) ws.L[p] = base[p] + start * direction[p];
    ws.ABC = elastic_plane(ws.KK, ws.L);
    NewtonResult n = newton_on_limit_surface(ws, limit, SurfaceTarget{base, direction}, ws.fast_passes.newton);
    for (int p = 1; p <= 3; ++p) ws.L[p] = base[p] + n.t * direction[p];
    SolveResult r = take_newton_state(m, ws, limit, n, 1.0);
    r.converged = r.converged && n.t >= -1e-9 * start;
    return r;
}

bool AxialRange::contains(double N) const {
    const double n = kForceFactor * N;
    return stretched[1] * (1.0 - 1e-12) < n && n < compressed[1] * (1.0 - 1e-12);
}

std::optional<Vector3> AxialRange::nearest_end(double N, double tolerance) const {
    const double n = kForceFactor * N;
    const Vector3& end = n > 0.0 ? compressed : stretched;
    if (std::fabs(n - end[1]) <= tolerance * std::fabs(n)) return end;
    return std::nullopt;
}

AxialRange axial_range(const PackedSection& sec, const StrainLimit& limit) {
    AxialRange range;
    Matrix3 Kt{};
    section_force_and_tangent(sec, Vector3{0.0, limit.limit, 0.0, 0.0, 0.0}, range.compressed, Kt);
    for (int k = 0; k < sec.fibre_count(); ++k) {
        if (sec.law[k] != FibreLaw::kSteel) continue;
        const double force = sec.area[k] * sec.strength[k];
        range.stretched[1] -= force;
        range.stretched[2] -= force * sec.x[k];
        range.stretched[3] -= force * sec.y[k];
    }
    return range;
}

bool singular_section(const PackedSection& sec) {
    Matrix3 inverse = sec.stiffness;
    Vector3 b{};
    NullMessages quiet;
    GAUSSJ(inverse, 3, b, quiet);
    for (int p = 1; p <= 3; ++p)
        for (int q = 1; q <= 3; ++q)
            if (!std::isfinite(inverse[p][q])) return true;
    return false;
}

}  // namespace nuv
