#include "analysis/interaction_curves.h"

#include <cmath>

#include "analysis/load_fraction.h"
#include "analysis/section_response.h"
#include "analysis/surface_solve.h"

namespace nuv {

namespace {

constexpr double kDegree = 0.017453292519943295;
constexpr double kUnitMoment = 1000000.0;  // kN·m: large enough to make any axial part negligible

SolveResult load_fraction(Model& m, AnalysisWorkingSet& ws, double P, double MX, double MY, Messages& msgs) {
    return load_fraction_type1(m, ws, P, MX, MY, 0.0, 0.0, 0.0, msgs);
}

// The moment in direction (sina, cosa) at axial force N on the ultimate
// surface, found directly.
SolveResult moment_on_surface(Model& m, AnalysisWorkingSet& ws, double N, double sina, double cosa, Messages& msgs) {
    return solve_moment_at_axial_force(m, ws, load_fraction_limit(m.SEC_KIND, ws.solver), N, sina, cosa, msgs);
}

// Entry j of n along a ray, as start + (end − start)/(n − 1)·(j − 1).
double along(double start, double end, int n, int j) { return start + (end - start) / (n - 1) * (j - 1); }

}  // namespace

double pm_run_angle(PmDirection direction, double typed_angle) {
    switch (direction) {
        case PmDirection::kMxx: return 0.0;
        case PmDirection::kMyy: return -90.0;
        case PmDirection::kWithAngle: return -typed_angle;
    }
    return 0.0;
}

bool CALC_PMM_POINT(Model& m, AnalysisWorkingSet& ws, double SINA, double COSA, double& NN, double& MX, double& MY,
                    Messages& msgs, int* passes) {
    double mx = kUnitMoment * SINA, my = kUnitMoment * COSA;
    SolveResult r;
    r.LAMDA = 1.0;
    bool found = false;
    for (int i = 1; i <= 100 && !found; ++i) {
        mx *= r.LAMDA;
        my *= r.LAMDA;
        r = load_fraction(m, ws, NN, mx, my, msgs);
        if (passes) *passes += r.passes;
        found = std::fabs(r.LAMDA - 1.0) < 0.001;
    }
    NN *= r.LAMDA;
    MX = mx;
    MY = my;
    return found && r.converged;
}

PmCurve RUN_PM_CURVE_ANALYSIS(Model& m, AnalysisWorkingSet& ws, double ANG, Messages& msgs, Progress* progress) {
    require_fibres(m);
    const int n = m.PM_STEPS;
    if (n < 2) throw AnalysisRefused("The P-M analysis needs at least 2 axial force steps.");
    if (n > kMaxPmSteps)
        throw AnalysisRefused("The P-M analysis takes at most " + std::to_string(kMaxPmSteps) + " axial force steps.");
    pack_section(m, ws);

    const double s1 = std::sin(ANG * kDegree), c1 = std::cos(ANG * kDegree);
    const double s2 = std::sin((ANG + 180.0) * kDegree), c2 = std::cos((ANG + 180.0) * kDegree);
    CALC_NMAX(m, ws);
    const double p_max = ws.P_MAX, p_min = ws.P_MIN;

    PmCurve c;
    c.ANG = ANG;
    c.P_MAX = p_max;
    c.P_MIN = p_min;
    for (auto* v : {&c.PM_P, &c.PM_MX, &c.PM_MY, &c.PM_M}) v->assign(2 * n + 3, 0.0);
    c.passes.assign(2 * n + 3, 0);

    // Bending capacities near zero axial force in the two directions; each
    // sets the rays of its half of the curve.
    const SolveResult fa = load_fraction(m, ws, 0.01 * p_max, kUnitMoment * s1, kUnitMoment * c1, msgs);
    const double a_mx = kUnitMoment * s1 * fa.LAMDA, a_my = kUnitMoment * c1 * fa.LAMDA;
    const SolveResult fb = load_fraction(m, ws, 0.01 * p_max, kUnitMoment * s2, kUnitMoment * c2, msgs);
    const double b_mx = kUnitMoment * s2 * fb.LAMDA, b_my = kUnitMoment * c2 * fb.LAMDA;

    // The fast solver ends the curve where the pure-tension ray meets the
    // surface, a point of every bending plane; the capacity at P_MIN that
    // the plain search looks for carries the moment of the steel about the
    // centre, which need not lie in the plane.
    auto tension_end = [&](int index) {
        double nn = p_min, mx = 0.0, my = 0.0;
        bool found;
        if (ws.solver == SolverKind::kFast) {
            const SolveResult r = load_fraction(m, ws, p_min, 0.0, 0.0, msgs);
            nn = p_min * r.LAMDA;
            found = r.converged;
            c.passes[index] = r.passes;
        } else {
            found = CALC_PMM_POINT(m, ws, s1, c1, nn, mx, my, msgs, &c.passes[index]);
        }
        if (!found) c.unconverged.push_back(index);
        c.PM_P[index] = nn;
        c.PM_MX[index] = mx;
        c.PM_MY[index] = my;
        c.PM_M[index] = std::sqrt(mx * mx + my * my);
    };
    auto ray_point = [&](int index, int j, double end_mx, double end_my, const SolveResult& end, double side) {
        const double p = along(p_min, p_max, n, j);
        const double mx = along(end_mx, 0.0, n, j);
        const double my = along(end_my, 0.0, n, j);
        const SolveResult r = load_fraction(m, ws, p, mx, my, msgs);
        if (!r.converged || !end.converged) c.unconverged.push_back(index);
        c.passes[index] = r.passes;
        c.PM_P[index] = p * r.LAMDA;
        c.PM_MY[index] = my * r.LAMDA;
        c.PM_MX[index] = mx * r.LAMDA;
        c.PM_M[index] = side * std::sqrt(c.PM_MX[index] * c.PM_MX[index] + c.PM_MY[index] * c.PM_MY[index]);
    };

    tension_end(1);
    int done = 0;
    const auto reached = [&] { report(progress, static_cast<int>(50LL * done++ / n)); };
    for (int j = 1; j <= n; ++j) {
        reached();
        ray_point(j + 1, j, a_mx, a_my, fa, 1.0);
    }
    int index = n + 2;
    for (int j = n; j >= 1; --j) {
        reached();
        ray_point(index++, j, b_mx, b_my, fb, -1.0);
    }
    tension_end(2 * n + 2);
    return c;
}

MmCurve RUN_MM_CURVE_ANALYSIS(Model& m, AnalysisWorkingSet& ws, double AXIAL_FORCE, Messages& msgs,
                               Progress* progress) {
    require_fibres(m);
    const int steps = m.MM_STEPS;
    if (steps < 1) throw AnalysisRefused("The Myy-Mzz analysis needs at least 1 angle step.");
    if (steps > kMaxMmSteps)
        throw AnalysisRefused("The Myy-Mzz analysis takes at most " + std::to_string(kMaxMmSteps) + " angle steps.");
    pack_section(m, ws);

    MmCurve c;
    c.AXIAL_FORCE = AXIAL_FORCE;
    c.MM_MX.assign(steps + 1, 0.0);
    c.MM_MY.assign(steps + 1, 0.0);
    c.MM_P.assign(steps + 1, AXIAL_FORCE);
    c.passes.assign(steps + 1, 0);
    // Outside the axial range the plain search takes the end state
    // within its 1 % of the axial force, and finds no point farther out
    // (its moments shrink towards 0).
    const AxialRange range = axial_range(ws.section, load_fraction_limit(m.SEC_KIND, ws.solver));
    const bool outside =
        ws.solver == SolverKind::kFast && !range.contains(AXIAL_FORCE) && !singular_section(ws.section);
    const std::optional<Vector3> end = range.nearest_end(AXIAL_FORCE, 0.01);
    for (int i = 0; i <= steps; ++i) {
        report(progress, static_cast<int>(100LL * i / (steps + 1)));
        const double theta = static_cast<double>(i * 360LL) / steps;
        const double sin_t = std::sin(theta * kDegree), cos_t = std::cos(theta * kDegree);
        if (outside) {
            if (!end) c.unconverged.push_back(i);
            c.MM_MX[i] = end ? (*end)[2] / kMomentFactor : 0.0;
            c.MM_MY[i] = end ? (*end)[3] / kMomentFactor : 0.0;
            if (end) c.MM_P[i] = (*end)[1] / kForceFactor;
            continue;
        }
        if (ws.solver == SolverKind::kFast) {
            const SolveResult r = moment_on_surface(m, ws, AXIAL_FORCE, sin_t, cos_t, msgs);
            c.passes[i] = r.passes;
            if (r.converged) {
                // Where the surface folds, the ray through the point found
                // may meet it nearer the origin: the point drawn is that one,
                // at a slightly smaller axial force, as the plain search's.
                const SolveResult first = load_fraction(m, ws, AXIAL_FORCE, r.LAMDA * sin_t, r.LAMDA * cos_t, msgs);
                c.passes[i] += first.passes;
                const double f = first.converged && std::fabs(first.LAMDA - 1.0) >= 1e-6 ? first.LAMDA : 1.0;
                c.MM_MX[i] = r.LAMDA * sin_t * f;
                c.MM_MY[i] = r.LAMDA * cos_t * f;
                c.MM_P[i] = AXIAL_FORCE * f;
                continue;
            }
        }
        double mx = kUnitMoment * sin_t, my = kUnitMoment * cos_t;
        double f = 1.0;
        bool found = false;
        for (int k = 1; k <= 1000 && !found; ++k) {
            mx *= f;
            my *= f;
            const SolveResult step = load_fraction(m, ws, AXIAL_FORCE, mx, my, msgs);
            c.passes[i] += step.passes;
            f = step.LAMDA;
            found = std::fabs(f - 1.0) < 0.01;
        }
        const SolveResult r = load_fraction(m, ws, AXIAL_FORCE, mx, my, msgs);
        c.passes[i] += r.passes;
        if (!found || !r.converged) c.unconverged.push_back(i);
        c.MM_MX[i] = mx * r.LAMDA;
        c.MM_MY[i] = my * r.LAMDA;
        c.MM_P[i] = AXIAL_FORCE * r.LAMDA;
    }
    return c;
}

}  // namespace nuv
