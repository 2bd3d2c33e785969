#pragma once
// A search for the loads Newton does not settle: those next to the tension
// capacity and the squash load, where a few fibres make the surface a
// staircase of small facets and the tangent changes from pass to pass.
// Every plane tilted in a direction φ with its compressed extreme at the
// limit lies on the surface; as the tilt steepens from flat to vertical its
// resultants run from the squash load to the tension capacity (a meridian).
// Two nested bracketed root searches need no tangent: along the meridian of
// φ, the state whose N and moment along the load's moment are in the load's
// proportion; over φ, the meridian whose state has no moment across it.

#include <optional>

#include "analysis/strain_limit.h"
#include "analysis/surface_newton.h"

namespace nuv {

struct MeridianResult {
    std::optional<SurfacePoint> point;  // with its tangent; none without a bracket or passes left
    int passes = 0;
};

// The surface point whose resultants point along the load L (N, N·mm, with
// a moment), within max_passes section passes. inverse: K⁻¹, which gives the
// first direction to try.
MeridianResult search_meridians(const PackedSection& sec, const StrainLimit& limit, const Vector3& L,
                                const Matrix3& inverse, int max_passes);

}  // namespace nuv
