#pragma once
// Solves on the limit surface with the solver the working set names: the
// load fraction of a reference load; the moment a section carries in a
// given direction at a given axial force; the axial range the surface
// spans.

#include <optional>

#include "analysis/strain_limit.h"
#include "analysis/strain_plane_iteration.h"
#include "analysis/surface_newton.h"
#include "analysis/working_set.h"
#include "model/model.h"
#include "platform/messages.h"

namespace nuv {

// The load fraction of the reference load in ws.L (N, N·mm). The fast
// solver starts Newton from the elastic plane of the load, or from the
// surface point start when given. Where Newton stalls, it searches the
// surface's meridians for the load; failing that it falls back on the plain
// iteration from Newton's best state and keeps going to
// ws.fast_passes.fallback; unconverged, it returns the iterate of smallest R.
// Leaves KK = K⁻¹, L, ABC (the plane corrected once more), S and the fibre
// and control-point strains of the returned state (ws.write_state false:
// the model is left as it is).
SolveResult solve_reference_load(Model& m, AnalysisWorkingSet& ws, const StrainLimit& limit, Messages& msgs,
                                 const SurfacePoint* start = nullptr);

// The moment in direction (dir_mx, dir_my) (a unit vector) that puts the
// section on the limit surface at axial force N (kN, compression positive):
// LAMDA is the moment in kN·m, converged only for a state with R < 1e-4 and
// a moment that is not negative. The search starts from the elastic plane
// of a moment chosen for N.
// Fast solver only; callers fall back on the plain search when it does
// not converge.
SolveResult solve_moment_at_axial_force(Model& m, AnalysisWorkingSet& ws, const StrainLimit& limit, double N,
                                        double dir_mx, double dir_my, Messages& msgs);

// The axial forces states on the limit surface carry: from the tension
// capacity of the steel (every steel fibre yielded in tension, the concrete
// cracked) to the section compressed uniformly to the limit. The two end
// states' resultants, in N and N·mm.
struct AxialRange {
    Vector3 stretched{};
    Vector3 compressed{};

    // Whether N (kN) lies strictly between the two ends.
    bool contains(double N) const;
    // For N outside: the end state, when it is within the relative tolerance
    // of N with which a plain search takes a point for N.
    std::optional<Vector3> nearest_end(double N, double tolerance) const;
};
AxialRange axial_range(const PackedSection& sec, const StrainLimit& limit);

// Whether the section's elastic stiffness has no inverse: every solve on it
// then gives numbers that are not finite, and no shortcut may hide that.
bool singular_section(const PackedSection& sec);

}  // namespace nuv
