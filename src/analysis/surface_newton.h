#pragma once
// The fast solve: Newton's method on the limit surface. The plane keeps its
// governing control point at the strain limit, so two parameters (the
// curvatures) and the scale t of the target are free; the tangent comes from
// the fibres' tangent moduli. A line search keeps the residual falling, and
// where the tangent is flat (plateaus, yielded steel) the step is damped
// towards the elastic stiffness the plain iteration uses.

#include <limits>

#include "analysis/strain_limit.h"
#include "analysis/strain_plane_iteration.h"
#include "analysis/working_set.h"

namespace nuv {

// Resultants S = base + t·direction for some t (N, N·mm). The load fraction
// is base 0 and direction L; the moment at an axial force N is base (N, 0, 0)
// and direction the moment's unit vector.
struct SurfaceTarget {
    Vector3 base{};
    Vector3 direction{};
};

// A plane on the limit surface with the section's state there: the
// resultants and their tangent.
struct SurfacePoint {
    PlaneEvaluation at;
    LimitScaling scaling;
    Vector3 S{};
    Matrix3 Kt{};
    bool has_tangent = true;  // false: Kt was not worked out (and is zero)
};

enum class WithTangent { kNo, kYes };

// The surface point of a plane: scaled to the limit (or the end state it
// stands for) and evaluated, one section pass.
SurfacePoint surface_point(const PackedSection& sec, const StrainLimit& limit, const Vector3& unscaled,
                           WithTangent tangent = WithTangent::kYes);

// The plane tilted in direction (dx, dy) (any length) whose extreme on the
// side given (+1 compressed, −1 stretched) is at ±limit, with the strains of
// the control points spread over steepness·limit.
Vector3 tilted_limit_plane(const PackedSection& sec, double limit, double dx, double dy, double steepness, int side);

struct NewtonResult {
    double t = std::numeric_limits<double>::quiet_NaN();  // projection of S − base on the direction (K⁻¹ metric)
    double residual = std::numeric_limits<double>::quiet_NaN();  // R = |base + t·direction − S| / |S|
    Vector3 S{};
    LimitScaling scaling;  // of the returned plane
    PlaneEvaluation at;
    int passes = 0;
    bool converged = false;  // R < 1e-4
};

// Starts from the plane in ws.ABC, or from the surface point start when
// given (which costs no pass), with ws.KK = K⁻¹ (start_solve), and returns
// the state it ends on within max_passes section evaluations. An end state
// that no plane next to it improves on is returned as it is.
NewtonResult newton_on_limit_surface(const AnalysisWorkingSet& ws, const StrainLimit& limit,
                                     const SurfaceTarget& target, int max_passes,
                                     const SurfacePoint* start = nullptr);

}  // namespace nuv
