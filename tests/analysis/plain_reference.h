#pragma once
// The reference the fast solver is tested against: the plain iteration
// continued past its 1000 passes until R < 1e-7.

#include "analysis/load_fraction.h"
#include "analysis/strain_plane_iteration.h"

namespace nuv::test {

inline SolveResult converged_plain(Model& m, AnalysisWorkingSet& ws, double P, double MX, double MY,
                                   double minimum = 0.0) {
    NullMessages quiet;
    const SolverKind solver = ws.solver;
    ws.solver = SolverKind::kPlain;
    const SolveResult first = load_fraction_type1(m, ws, P, MX, MY, minimum, minimum, minimum, quiet);
    PlaneEvaluation at;
    SolveResult more =
        plain_iterations(ws, load_fraction_limit(m.SEC_KIND, SolverKind::kPlain), 200000, PlainRun::kFallback, at, 1e-7);
    more.passes += first.passes;
    ws.solver = solver;
    return more;
}

// N, MX, MY of the stresses a solve left on the fibres.
inline Vector3 fibre_resultants(const Model& m) {
    Vector3 S{};
    for (int i = 1; i <= m.NFIB; ++i) {
        const TFIB& f = m.FIB[i];
        S[1] += f.STRESS * f.AREA;
        S[2] += f.STRESS * f.AREA * f.X;
        S[3] += f.STRESS * f.AREA * f.Y;
    }
    return S;
}

// The strain plane (e0, kx, ky) the fibres' strains lie on, by least
// squares over every fibre.
inline Vector3 fibre_plane(const Model& m) {
    double A[3][4] = {};
    for (int i = 1; i <= m.NFIB; ++i) {
        const double row[3] = {1.0, m.FIB[i].X, m.FIB[i].Y};
        for (int p = 0; p < 3; ++p) {
            for (int q = 0; q < 3; ++q) A[p][q] += row[p] * row[q];
            A[p][3] += row[p] * m.FIB[i].EPS;
        }
    }
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            if (r != c) {
                const double f = A[r][c] / A[c][c];
                for (int k = c; k < 4; ++k) A[r][k] -= f * A[c][k];
            }
    return {0.0, A[0][3] / A[0][0], A[1][3] / A[1][1], A[2][3] / A[2][2], 0.0};
}

}  // namespace nuv::test
