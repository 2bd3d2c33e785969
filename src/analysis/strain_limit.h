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
    // The ultimate surface: a plane whose governing extreme is missing (with
    // concrete nothing compressed; steel only, one sign alone) is no
    // ultimate state. Scaled up it tends to an end state, the tension
    // capacity or the steel's squash load, and stands for that state.
    // Without it (the plain iteration) the other extreme is brought to the
    // limit and such a plane is taken as it is.
    bool missing_extreme_is_end = false;
};

// The strain limit of the load-fraction solve for the section kind: the
// ultimate surface for the fast solver, the iteration's own rule for the
// plain one.
StrainLimit load_fraction_limit(int sec_kind, SolverKind solver);

struct LimitScaling {
    double factor = 1.0;  // a plane zero at every control point keeps factor 1
    double EMAX = 0.0;    // extremes of the plane before scaling, as reported
    double EMIN = 0.0;
    int governing = -1;   // packed index of the governing control point, -1 none
    // With missing_extreme_is_end, the end state the plane stands for: −1 the
    // tension capacity, +1 the squash load of steel alone, 0 none.
    int end = 0;
};

LimitScaling scale_to_limit(const StrainLimit& limit, const PackedSection& sec, const Vector3& plane);

// The plane the section is evaluated at: the plane scaled to the limit, or
// for an end state the plane stretched or compressed uniformly to the limit
// (every steel fibre yielded, the concrete cracked or crushed).
Vector3 limit_plane(const StrainLimit& limit, const LimitScaling& scaling, const Vector3& plane);

}  // namespace nuv
