#pragma once
// One solve on the limit surface with the solver the working set names:
// the load fraction of a reference load, and the moment that a section
// carries in a given direction at a given axial force.

#include "analysis/strain_limit.h"
#include "analysis/strain_plane_iteration.h"
#include "analysis/working_set.h"
#include "model/model.h"
#include "platform/messages.h"

namespace nuv {

// The load fraction of the reference load in ws.L (N, N·mm). The fast solver
// falls back on the specified iteration from its best state and keeps going
// to ws.fast_passes.fallback; unconverged, it returns the iterate of
// smallest R.
// Leaves KK = K⁻¹, L, ABC (the plane corrected once more), S and the fibre
// and control-point strains of the returned state.
SolveResult solve_reference_load(Model& m, AnalysisWorkingSet& ws, const StrainLimit& limit, Messages& msgs);

// The moment in direction (dir_mx, dir_my) (a unit vector) that puts the
// section on the limit surface at axial force N (kN, compression positive):
// LAMDA is the moment in kN·m, converged only for a state with R < 1e-4 and
// a moment that is not negative. Fast solver only; callers fall back on the
// specified search when it does not converge.
SolveResult solve_moment_at_axial_force(Model& m, AnalysisWorkingSet& ws, const StrainLimit& limit, double N,
                                        double dir_mx, double dir_my, Messages& msgs);

// At an axial force N (kN) at or beyond the tension capacity of the steel
// the section has one state only: every steel fibre yielded in tension and
// the concrete cracked, the plane stretched uniformly to the limit. Leaves
// that state (its resultants in ws.S and ws.L) and returns converged.
bool at_tension_capacity(const PackedSection& sec, double N);
SolveResult solve_tension_capacity(Model& m, AnalysisWorkingSet& ws, const StrainLimit& limit, Messages& msgs);

}  // namespace nuv
