/*
 * Looks for the load fraction at which the resultants of a plane held at the strain limit match
 * the reference load. The start step must run first: it leaves the inverted stiffness in ws.KK and
 * the elastic plane in ws.ABC, from which each pass scales, evaluates and corrects the plane. The
 * state is written to the model separately, from the planes the iteration hands back.
 */
#include "analysis/strain_plane_iteration.h"

#include <cmath>

#include "analysis/gaussj.h"
#include "analysis/load_fraction.h"
#include "analysis/section_response.h"

namespace nuv {

void ensure_packed(const Model& m, AnalysisWorkingSet& ws) {
    const PackedSection& sec = ws.section;
    if (!sec.packed || sec.fibre_count() != m.NFIB || sec.control_count() != m.NCFIB) pack_section(m, ws);
}

void start_solve(const Model& m, AnalysisWorkingSet& ws, Messages& msgs) {
    ensure_packed(m, ws);
    // GAUSSJ works in place: ABC goes in as the load and comes out as the plane, while KK becomes
    // its inverse.
    ws.ABC = ws.L;
    FORM_SECTION_STIFF_MATRIX(ws);
    GAUSSJ(ws.KK, 3, ws.ABC, msgs);
}

double relative_residual(double LAMDA, const Vector3& L, const Vector3& S) {
    double unbalance = 0.0, resultant = 0.0;
    for (int p = 1; p <= 3; ++p) {
        const double d = LAMDA * L[p] - S[p];
        unbalance += d * d;
        resultant += S[p] * S[p];
    }
    // Zero resultants make this infinite or not a number; neither is below a tolerance, so such a
    // pass does not count as converged.
    return std::sqrt(unbalance) / std::sqrt(resultant);
}

SolveResult plain_iterations(AnalysisWorkingSet& ws, const StrainLimit& limit, int max_passes, PlainRun run,
                             PlaneEvaluation& at, double tolerance) {
    const bool keep_best = run == PlainRun::kFallback;
    // Neither KK nor L changes during the passes, so this divisor is worked out once.
    const double lkl = CALC_LKL(3, ws.KK, ws.L);
    SolveResult last, best;
    PlaneEvaluation last_at, best_at;
    Vector3 best_S{}, best_ABC{};
    for (int pass = 1; pass <= max_passes; ++pass) {
        last_at.unscaled = ws.ABC;
        const LimitScaling scaling = scale_to_limit(limit, ws.section, ws.ABC);
        ws.ABC = limit_plane(limit, scaling, ws.ABC);
        last_at.plane = ws.ABC;
        if (keep_best) {
            const Vector3 S = section_force(ws.section, ws.ABC);
            for (int p = 1; p <= 3; ++p) ws.S[p] = S[p];
        } else {
            CALC_SECTION_FORCE(ws);
        }

        last.LAMDA = CALC_SKL(3, ws.KK, ws.S, ws.L) / lkl;
        last.EMAX = scaling.EMAX;
        last.EMIN = scaling.EMIN;
        last.passes = pass;
        CALC_KLS(ws.KK, last.LAMDA, ws.L, ws.S, ws.ABC, ws.ABC2);
        for (int p = 1; p <= 3; ++p) ws.ABC[p] = ws.ABC2[p];

        last.residual = relative_residual(last.LAMDA, ws.L, ws.S);
        last.converged = last.residual < kResidualTolerance;
        if (keep_best && (pass == 1 || last.residual < best.residual)) {
            best = last;
            best_at = last_at;
            best_S = ws.S;
            // ws.ABC already holds the corrected plane for the next pass; the one evaluated is
            // kept in last_at.
            best_ABC = ws.ABC;
        }
        if (last.residual < tolerance || (keep_best && !std::isfinite(last.LAMDA))) break;
    }
    if (!keep_best || last.residual < tolerance || best.passes == last.passes) {
        at = last_at;
        return last;
    }
    // The count covers all passes spent: a best iterate from pass 40 of 200 reports 200.
    best.passes = last.passes;
    ws.S = best_S;
    ws.ABC = best_ABC;
    at = best_at;
    return best;
}

void write_solve_state(Model& m, const AnalysisWorkingSet& ws, const PlaneEvaluation& at) {
    if (!ws.write_state) return;
    write_fibre_state(m, ws.section, at.plane);
    CALC_CFIB_EPS(m, at.unscaled);
}

}  // namespace nuv
