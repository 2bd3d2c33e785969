#include "analysis/strain_limit.h"

#include <cmath>

namespace nuv {

StrainLimit load_fraction_limit(int sec_kind) {
    StrainLimit s;
    s.smaller_extreme_governs = sec_kind == 2;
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
    if (compressed && stretched && limit.smaller_extreme_governs) by_compressed = hi < -lo;
    if (by_compressed) {
        r.factor = limit.limit / hi;
        r.governing = hi_at;
        r.side = 1.0;
        r.one_sided = limit.smaller_extreme_governs && !stretched;
    } else if (stretched) {
        r.factor = std::fabs(limit.limit / lo);
        r.governing = lo_at;
        r.side = -1.0;
        r.one_sided = !compressed;
    }
    return r;
}

}  // namespace nuv
