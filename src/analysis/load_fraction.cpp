/*
 * Prepares a load for the strain-limit solver: magnitudes are raised to their minimums, scaled
 * into the working set's reference vector L, and solved for the fraction LAMDA that carries L onto
 * the resistance surface. SEC_KIND has to be set before a solve because it helps choose the strain
 * limit. The small matrix products work on 1-based entries, leaving entry 0 unused.
 */
#include "analysis/load_fraction.h"

#include <algorithm>
#include <cmath>

#include "analysis/material_laws.h"
#include "analysis/surface_solve.h"
#include "model/mesh_revision.h"

namespace nuv {

namespace {

// A moment of 0 becomes the positive minimum; others keep their sign.
double with_minimum_moment(double M, double K) {
    // With K = 5, a moment of 0 becomes 5 and −2 becomes −5, while −8 is kept.
    if (M == 0.0) return K;
    return sign_of(M) * std::max(std::fabs(M), K);
}

}  // namespace

void set_sec_kind(Model& m) { m.SEC_KIND = m.CONC_POLY.NPOINT == 0 ? 2 : 1; }

void require_fibres(const Model& m) {
    if (m.NFIB <= 0) throw AnalysisRefused("The section has no fibres: mesh it first.");
    require_current_mesh(m, m);
}

double CALC_SKL(int N, const Matrix3& KK, const Vector3& S, const Vector3& L) {
    double skl = 0.0;
    for (int q = 1; q <= N; ++q) {
        double column = 0.0;
        for (int p = 1; p <= N; ++p) column += KK[p][q] * S[p];
        skl += column * L[q];
    }
    return skl;
}

double CALC_LKL(int N, const Matrix3& KK, const Vector3& L) {
    double lkl = 0.0;
    for (int q = 1; q <= N; ++q) {
        double column = 0.0;
        for (int p = 1; p <= N; ++p) column += L[p] * KK[p][q];
        lkl += column * L[q];
    }
    return lkl;
}

void CALC_KLS(const Matrix3& KK, double LAMDA, const Vector3& LL, const Vector3& SS, const Vector3& ABC,
              Vector3& ABC2) {
    double r[4] = {0.0, 0.0, 0.0, 0.0};
    // What the scaled load leaves unbalanced; when it is zero, ABC2 equals ABC.
    for (int p = 1; p <= 3; ++p) r[p] = LAMDA * LL[p] - SS[p];
    for (int j = 1; j <= 3; ++j) {
        double correction = 0.0;
        for (int p = 1; p <= 3; ++p) correction += KK[p][j] * r[p];
        ABC2[j] = ABC[j] + correction;
    }
}

SolveResult load_fraction_type1(Model& m, AnalysisWorkingSet& ws, double P, double MX, double MY, double K_P,
                                double K_MX, double K_MY, Messages& msgs, const SurfaceAtlas* atlas) {
    // Unlike the moments, an axial force of 0 stays 0 whatever K_P is, because sign_of(0) is 0; P
    // = −3 with K_P = 10 gives −10.
    const double p_ref = sign_of(P) * std::max(std::fabs(P), K_P);
    ws.L = {0.0, kForceFactor * p_ref, kMomentFactor * with_minimum_moment(MX, K_MX),
            kMomentFactor * with_minimum_moment(MY, K_MY), 0.0};
    // The lookup compares against ws.L, so L must be filled first; a null start means no charted
    // state is offered.
    const SurfacePoint* start = atlas && ws.solver == SolverKind::kFast ? atlas->nearest(ws.L) : nullptr;
    return solve_reference_load(m, ws, load_fraction_limit(m.SEC_KIND, ws.solver), msgs, start);
}

double CALC_LOAD_FRACTION_TYPE1(Model& m, AnalysisWorkingSet& ws, double P, double MX, double MY,
                                double K_P, double K_MX, double K_MY, Messages& msgs) {
    return load_fraction_type1(m, ws, P, MX, MY, K_P, K_MX, K_MY, msgs).LAMDA;
}

}  // namespace nuv
