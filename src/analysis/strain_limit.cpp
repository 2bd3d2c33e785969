/*
 * Brings a strain plane to the strain limit in two steps: the control points' extremes give a
 * scaling factor or an end state, and that result then yields the plane to evaluate. The scaling
 * must be applied with the same limit and plane it was worked out from.
 */
#include "analysis/strain_limit.h"

#include <cmath>

namespace nuv {

StrainLimit load_fraction_limit(int sec_kind, SolverKind solver) {
    StrainLimit s;
    s.smaller_extreme_governs = sec_kind == 2;
    s.missing_extreme_is_end = solver == SolverKind::kFast;
    return s;
}

LimitScaling scale_to_limit(const StrainLimit& limit, const PackedSection& sec, const Vector3& plane) {
    LimitScaling r;
    const int count = sec.control_count();
    double hi = 0.0, lo = 0.0;
    int hi_at = -1, lo_at = -1;
    for (int j = 0; j < count; ++j) {
        const double e = plane[2] * sec.cx[j] + plane[1] + plane[3] * sec.cy[j];
        if (j == 0 && limit.extremes_from_first_point) {
            hi = lo = e;
            hi_at = lo_at = 0;
        }
        if (e > hi) {
            hi = e;
            hi_at = j;
        }
        if (e < lo) {
            lo = e;
            lo_at = j;
        }
    }
    r.EMAX = hi;
    r.EMIN = lo;
    // A zero governing extreme hands over to the other one, so the most
    // strained point reaches the limit in magnitude.
    const bool compressed = hi > 0.0, stretched = lo < 0.0;
    bool by_compressed = compressed;
    // With strains 0.004 and -0.002 and a limit of 0.005 the stretched point governs: the factor
    // is 2.5 and the compressed point goes to 0.010. Equal magnitudes also go to the stretched
    // point.
    if (compressed && stretched && limit.smaller_extreme_governs) by_compressed = hi < -lo;
    if (by_compressed) {
        r.factor = limit.limit / hi;
        r.governing = hi_at;
        if (limit.missing_extreme_is_end && limit.smaller_extreme_governs && !stretched) r.end = 1;
    } else if (stretched) {
        // The magnitude keeps the factor positive, so scaling never swaps tension and compression.
        r.factor = std::fabs(limit.limit / lo);
        r.governing = lo_at;
        if (limit.missing_extreme_is_end && !compressed) r.end = -1;
    }
    return r;
}

Vector3 limit_plane(const StrainLimit& limit, const LimitScaling& scaling, const Vector3& plane) {
    if (scaling.end != 0) return {0.0, scaling.end * limit.limit, 0.0, 0.0, 0.0};
    Vector3 scaled = plane;
    for (int p = 1; p <= 3; ++p) scaled[p] *= scaling.factor;
    return scaled;
}

}  // namespace nuv
