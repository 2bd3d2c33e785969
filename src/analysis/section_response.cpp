/*
 * Turns a strain plane into fibre strains, stresses and the resultants N, MX and MY. Resultants
 * are summed from the packed arrays without touching the model; separate functions write a plane's
 * strains and stresses back to its fibres and control points. The elastic stiffness and the axial
 * bounds are summed from the model's own fibres.
 */
#include "analysis/section_response.h"

#include "analysis/material_laws.h"

namespace nuv {

namespace {

inline double plane_strain(const Vector3& abc, double x, double y) { return abc[2] * x + abc[1] + abc[3] * y; }

inline double packed_stress(const PackedSection& sec, int k, double eps) {
    return law_stress(sec.law[k], sec.strength[k], sec.strain[k], eps);
}

}  // namespace

void CALC_CFIB_EPS(Model& m, const Vector3& abc) {
    for (int j = 1; j <= m.NCFIB; ++j) m.CFIB[j].EPS = plane_strain(abc, m.CFIB[j].X, m.CFIB[j].Y);
}

void CALC_SECTION_FORCE(AnalysisWorkingSet& ws) {
    const PackedSection& sec = ws.section;
    const Vector3& abc = ws.ABC;
    const int count = sec.fibre_count();
    const double* x = sec.x.data();
    const double* y = sec.y.data();
    const double* area = sec.area.data();
    double n = 0.0, mx = 0.0, my = 0.0;
    // Floating-point sums depend on their order, so regrouping this loop would change the last
    // bits of the resultants.
    for (int k = 0; k < count; ++k) {
        const double force = packed_stress(sec, k, plane_strain(abc, x[k], y[k])) * area[k];
        n += force;
        mx += force * x[k];
        my += force * y[k];
    }
    ws.S[1] = n;
    ws.S[2] = mx;
    ws.S[3] = my;
}

void section_force_and_tangent(const PackedSection& sec, const Vector3& abc, Vector3& S, Matrix3& Kt) {
    grouped_force_and_tangent(sec.groups, abc, S, Kt);
}

Vector3 section_force(const PackedSection& sec, const Vector3& abc) { return grouped_force(sec.groups, abc); }

void write_fibre_state(Model& m, const PackedSection& sec, const Vector3& abc) {
    for (int k = 0; k < sec.fibre_count(); ++k) {
        // Packed arrays count from 0 and the model's fibres from 1, so the packing must match the
        // current mesh.
        TFIB& f = m.FIB[k + 1];
        f.EPS = plane_strain(abc, sec.x[k], sec.y[k]);
        if (sec.law[k] != FibreLaw::kKeptStress) f.STRESS = packed_stress(sec, k, f.EPS);
    }
}

Matrix3 section_stiffness(const Model& m) {
    double w0 = 0.0, wx = 0.0, wy = 0.0, wxx = 0.0, wyy = 0.0, wxy = 0.0;
    for (int i = 1; i <= m.NFIB; ++i) {
        const TFIB& f = m.FIB[i];
        const double w = stiffness_modulus(f) * f.AREA;
        w0 += w;
        wx += w * f.X;
        wy += w * f.Y;
        wxx += w * f.X * f.X;
        wyy += w * f.Y * f.Y;
        wxy += w * f.X * f.Y;
    }
    // The matrix is symmetric, so six sums fill nine entries. A fibre with w = 2 at (3, 4) adds 6,
    // 18 and 24 to row 2: the MX caused by a unit e0, kx and ky.
    Matrix3 K{};
    K[1][1] = w0;
    K[1][2] = wx;
    K[1][3] = wy;
    K[2][1] = wx;
    K[2][2] = wxx;
    K[2][3] = wxy;
    K[3][1] = wy;
    K[3][2] = wxy;
    K[3][3] = wyy;
    return K;
}

void FORM_SECTION_STIFF_MATRIX(AnalysisWorkingSet& ws) { ws.KK = ws.section.stiffness; }

void CALC_NMAX(const Model& m, AnalysisWorkingSet& ws) {
    double concrete = 0.0, steel = 0.0;
    for (int i = 1; i <= m.NFIB; ++i) {
        const TFIB& f = m.FIB[i];
        const FibreLawConstants c = law_constants(f);
        // Cover concrete spalls: it does not count towards the squash load.
        if (law_of_kind(f.TY) == FibreLaw::kConcrete && f.TY != kCoverConcrete)
            concrete += f.AREA * compressive_capacity(c);
        steel += f.AREA * tensile_capacity(c);
    }
    // Steel counts in both bounds, concrete in compression alone: 3000 kN of concrete and 800 kN
    // of steel give 3800 and -800.
    ws.P_MAX = (concrete + steel) / 1000.0;
    ws.P_MIN = -steel / 1000.0;
}

}  // namespace nuv
