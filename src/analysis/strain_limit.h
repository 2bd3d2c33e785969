#pragma once
// The strain limit that every solve holds: the strain plane is scaled so
// that its governing control point reaches the limit. The scaled planes form
// the limit surface on which both solvers look for equilibrium.

#include "analysis/working_set.h"

namespace nuv {

struct StrainLimit {
    double limit = 0.005;
    // Steel only: of a compressed and a stretched extreme, the one of smaller
    // magnitude governs. Otherwise the most compressed point governs, and the
    // most stretched one when no point is compressed.
    bool smaller_extreme_governs = false;
    // EMAX/EMIN report the true extremes instead of starting at 0.
    bool extremes_from_first_point = false;
};

// The strain limit of the load-fraction solve for the section kind.
StrainLimit load_fraction_limit(int sec_kind);

struct LimitScaling {
    double factor = 1.0;  // a plane zero at every control point keeps factor 1
    double EMAX = 0.0;    // extremes of the plane before scaling, as reported
    double EMIN = 0.0;
    int governing = -1;   // packed index of the governing control point, -1 none
    double side = 0.0;    // +1 when the compressed extreme governs, −1 the stretched one
    // Every control point lies on the governing side of zero, and a point
    // crossing zero would hand the rule to the other extreme: the scaled
    // plane then jumps (it is the only way it can).
    bool one_sided = false;
};

LimitScaling scale_to_limit(const StrainLimit& limit, const PackedSection& sec, const Vector3& plane);

}  // namespace nuv
