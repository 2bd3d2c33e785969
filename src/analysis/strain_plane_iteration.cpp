#include "analysis/strain_plane_iteration.h"

#include <cmath>

#include "analysis/gaussj.h"
#include "analysis/load_fraction.h"
#include "analysis/section_response.h"

namespace nuv {

namespace {
constexpr double kTolerance = 1e-4;
constexpr int kIterationLimit = 1000;
}  // namespace

void ensure_packed(const Model& m, AnalysisWorkingSet& ws) {
    const PackedSection& sec = ws.section;
    if (!sec.packed || sec.fibre_count() != m.NFIB || sec.control_count() != m.NCFIB) pack_section(m, ws);
}

PlaneIterationResult iterate_strain_plane(Model& m, AnalysisWorkingSet& ws, bool extremes_from_first_point,
                                          const StrainLimitRule& factor, Messages& msgs) {
    ensure_packed(m, ws);
    const PackedSection& sec = ws.section;
    ws.ABC = ws.L;
    FORM_SECTION_STIFF_MATRIX(ws);
    GAUSSJ(ws.KK, 3, ws.ABC, msgs);
    const double lkl = CALC_LKL(3, ws.KK, ws.L);

    const int ncp = sec.control_count();
    Vector3 control_plane = ws.ABC, fibre_plane = ws.ABC;
    PlaneIterationResult r;
    for (int iteration = 1; iteration <= kIterationLimit; ++iteration) {
        control_plane = ws.ABC;
        double emax = 0.0, emin = 0.0;
        for (int j = 0; j < ncp; ++j) {
            const double e = ws.ABC[2] * sec.cx[j] + ws.ABC[1] + ws.ABC[3] * sec.cy[j];
            if (j == 0 && extremes_from_first_point) emax = emin = e;
            if (e > emax) emax = e;
            if (e < emin) emin = e;
        }
        r.EMAX = emax;
        r.EMIN = emin;
        const double scale = factor(emax, emin);
        for (int p = 1; p <= 3; ++p) ws.ABC[p] *= scale;
        fibre_plane = ws.ABC;
        CALC_SECTION_FORCE(ws);

        r.LAMDA = CALC_SKL(3, ws.KK, ws.S, ws.L) / lkl;
        CALC_KLS(ws.KK, r.LAMDA, ws.L, ws.S, ws.ABC, ws.ABC2);
        for (int p = 1; p <= 3; ++p) ws.ABC[p] = ws.ABC2[p];

        double unbalance = 0.0, resultant = 0.0;
        for (int p = 1; p <= 3; ++p) {
            const double d = r.LAMDA * ws.L[p] - ws.S[p];
            unbalance += d * d;
            resultant += ws.S[p] * ws.S[p];
        }
        if (std::sqrt(unbalance) / std::sqrt(resultant) < kTolerance) break;
    }
    write_fibre_state(m, sec, fibre_plane);
    CALC_CFIB_EPS(m, control_plane);
    return r;
}

}  // namespace nuv
