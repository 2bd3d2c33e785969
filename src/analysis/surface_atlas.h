#pragma once
// A coarse chart of the ultimate surface, worked out once per section: the
// states of planes tilted every few degrees and spread over a range of
// steepness. A solve among many starts from the charted state whose
// resultants point nearest to its load, a few Newton steps from the answer.
// The start depends on the load alone, so the answers do not depend on the
// order the loads are solved in.

#include <vector>

#include "analysis/strain_limit.h"
#include "analysis/surface_newton.h"
#include "analysis/working_set.h"

namespace nuv {

class SurfaceAtlas {
public:
    // inverse: the inverse of the section's elastic stiffness, the metric in
    // which resultants and loads are compared. The charted states are worked
    // out on `jobs` threads; they are the same whatever their number.
    SurfaceAtlas(const PackedSection& sec, const StrainLimit& limit, const Matrix3& inverse, int jobs = 1);

    // The charted state whose resultants make the smallest angle with L
    // (N, N·mm) in the metric of the inverse stiffness, the first among
    // equals; none on a section whose stiffness has no inverse.
    const SurfacePoint* nearest(const Vector3& L) const;

    int size() const { return static_cast<int>(points_.size()); }

private:
    std::vector<SurfacePoint> points_;
    // K⁻¹·S / |S| in that metric, per point, component by component and
    // padded to whole lanes with entries that are never nearest.
    std::vector<double> unit_[3];
};

}  // namespace nuv
