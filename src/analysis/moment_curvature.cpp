/*
 * Traces moment against curvature at a constant axial force, one strain level per step. The fast
 * solver first settles compressions beyond the axial range, then solves for the moment directly. A
 * step it leaves unconverged, and every step of the plain solver, goes to a search that rescales a
 * trial moment until its load fraction is near 1. The section is packed once before the loop, and
 * the steps share that packing and the working set.
 */
#include "analysis/moment_curvature.h"

#include <cmath>
#include <cstdio>

#include "analysis/load_fraction.h"
#include "analysis/surface_solve.h"

namespace nuv {

namespace {

// Size of the moment that starts each step's search, kN·m.
constexpr double kUnitMoment = 1000000.0;

std::string shortest(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// The smaller-extreme rule stays off, so SEC_KIND has no say here. Extremes start from the first
// point because the curvature needs the true smallest strain: 0.001 to 0.003 must report 0.001,
// not 0.
StrainLimit limit_at(double eps_max) {
    StrainLimit limit;
    limit.limit = eps_max;
    limit.extremes_from_first_point = true;
    return limit;
}

}  // namespace

FibZone GET_FIB_ZONE(const Model& m) {
    if (m.NCFIB <= 0) throw AnalysisRefused("The section has no control points: mesh it first.");
    // Starting from point 1 instead of 0 keeps the extent right for a section away from the
    // origin: X from 200 to 500 gives 300.
    double xmin = m.CFIB[1].X, xmax = xmin, ymin = m.CFIB[1].Y, ymax = ymin;
    for (int j = 1; j <= m.NCFIB; ++j) {
        const TCFIB& c = m.CFIB[j];
        if (c.X > xmax) xmax = c.X;
        if (c.X < xmin) xmin = c.X;
        if (c.Y > ymax) ymax = c.Y;
        if (c.Y < ymin) ymin = c.Y;
    }
    return FibZone{xmax - xmin, ymax - ymin};
}

Type2Result CALC_LOAD_FRACTION_type2(Model& m, AnalysisWorkingSet& ws, double P, double MX, double MY, double eps_max,
                                     Messages& msgs) {
    ws.L = {0.0, kForceFactor * P, kMomentFactor * MX, kMomentFactor * MY, 0.0};
    const SolveResult r = solve_reference_load(m, ws, limit_at(eps_max), msgs);
    return Type2Result{r.LAMDA, r.EMAX, r.EMIN, r.converged, r.passes};
}

MPhiCurve run_m_phi_analysis(Model& m, AnalysisWorkingSet& ws, const MPhiSettings& settings, Messages& msgs,
                             Progress* progress) {
    require_fibres(m);
    if (settings.steps < 0) throw AnalysisRefused("The number of M-Phi steps must not be negative.");
    if (settings.steps > kMaxMPhiSteps)
        throw AnalysisRefused("The M-Phi analysis takes at most " + std::to_string(kMaxMPhiSteps) + " steps.");
    // Written as a negated range so that a strain that is not a number is refused too.
    if (!(settings.max_strain > 0.0 && settings.max_strain <= kMaxMPhiStrain))
        throw AnalysisRefused("The Max Comp strain must be above 0 and at most " + shortest(kMaxMPhiStrain) +
                              " (a strain, not per mille or per cent), not " +
                              shortest(settings.max_strain) + ".");
    MPhiCurve c;
    c.zone = GET_FIB_ZONE(m);
    pack_section(m, ws);

    const int n = settings.steps;
    const double s = settings.negative ? -1.0 : 1.0;
    const bool about_x = settings.axis == MPhiAxis::kAboutX;
    c.direction_angle = about_x ? 0.0 : -90.0;
    // MX is the first moment in X, so bending about the X axis loads MY and the strain varies over
    // ZONE_Y.
    const double dir_mx = about_x ? 0.0 : 1.0, dir_my = about_x ? 1.0 : 0.0;
    const double depth = about_x ? c.zone.ZONE_Y : c.zone.ZONE_X;

    c.MPHI_M.assign(n + 1, 0.0);
    c.MPHI_PHI.assign(n + 1, 0.0);
    c.step_eps_max.assign(n + 1, 0.0);
    c.step_eps_min.assign(n + 1, 0.0);
    c.passes.assign(n + 1, 0);
    for (int i = 1; i <= n; ++i) {
        report(progress, static_cast<int>(100LL * (i - 1) / n));
        const double eps_i = i * settings.max_strain / n;
        if (ws.solver == SolverKind::kFast) {
            // Beyond the compression of the uniform plane at eps_i the plain
            // search takes that plane within its 1 % of the axial force,
            // and finds no state farther out (its moment shrinks to 0).
            const AxialRange range = axial_range(ws.section, limit_at(eps_i));
            if (settings.axial_force > 0.0 && !range.contains(settings.axial_force) && !singular_section(ws.section)) {
                const std::optional<Vector3> end = range.nearest_end(settings.axial_force, 0.01);
                if (!end) c.unconverged.push_back(i);
                c.MPHI_M[i] = end ? std::fabs(dir_mx * (*end)[2] + dir_my * (*end)[3]) / kMomentFactor : 0.0;
                // The end state is a uniform plane: both extremes equal eps_i and the curvature
                // keeps its initial 0.
                c.step_eps_max[i] = c.step_eps_min[i] = end ? eps_i : 0.0;
                continue;
            }
            const SolveResult r =
                solve_moment_at_axial_force(m, ws, limit_at(eps_i), settings.axial_force, dir_mx * s, dir_my * s, msgs);
            c.passes[i] = r.passes;
            if (r.converged) {
                c.MPHI_M[i] = std::fabs(r.LAMDA);
                // The depth goes from mm to m: strains 0.0035 and -0.0015 over 500 mm give 0.005 /
                // 0.5 = 0.01 per metre.
                c.MPHI_PHI[i] = std::fabs(r.EMIN - r.EMAX) / (depth / 1000.0);
                c.step_eps_max[i] = r.EMAX;
                c.step_eps_min[i] = r.EMIN;
                continue;
            }
        }
        double mx = kUnitMoment * dir_mx * s, my = kUnitMoment * dir_my * s, f = 1.0;
        bool found = false;
        // The fraction applies to the whole load, but only the moment is rescaled; at a fraction
        // of 1 the axial force is therefore the requested one. A trial of 500 kN·m with fraction
        // 0.8 is followed by 400 at the same axial force.
        for (int k = 1; k <= 1000 && !found; ++k) {
            mx *= f;
            my *= f;
            const Type2Result step = CALC_LOAD_FRACTION_type2(m, ws, settings.axial_force, mx, my, eps_i, msgs);
            c.passes[i] += step.passes;
            f = step.LOAD_FRACTION;
            found = std::fabs(f - 1.0) < 0.01;
        }
        // The last fraction has not been applied to mx and my, so this solves the last trial load
        // again; its own fraction then corrects the stored moment.
        const Type2Result r = CALC_LOAD_FRACTION_type2(m, ws, settings.axial_force, mx, my, eps_i, msgs);
        c.passes[i] += r.passes;
        if (!found || !r.converged) c.unconverged.push_back(i);
        // One of mx and my is zero, so their sum is the signed moment.
        c.MPHI_M[i] = std::fabs((mx + my) * r.LOAD_FRACTION);
        c.MPHI_PHI[i] = std::fabs(r.KMAX_EPS - r.KMIN_EPS) / (depth / 1000.0);
        // KMIN_EPS carries the largest strain and KMAX_EPS the smallest, hence the crossed names.
        c.step_eps_max[i] = r.KMIN_EPS;
        c.step_eps_min[i] = r.KMAX_EPS;
    }
    return c;
}

}  // namespace nuv
