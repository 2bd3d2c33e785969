#pragma once
// The fibres as the fast solver's pass reads them: grouped by stress law and
// law constants, each group's coordinates and areas in contiguous arrays, so
// that the pass is a tight loop over a few lanes at a time with the laws in
// closed form. The sums run in a fixed order (group by group, lane by lane),
// so a plane always gives the same bits.

#include <vector>

#include "analysis/material_laws.h"
#include "analysis/plane_vectors.h"

namespace nuv {

// Fibres whose stress follows one law with the same two constants.
struct FibreGroup {
    FibreLawConstants constants;
    // Padded to whole lanes with fibres of no area at the centre.
    std::vector<double> x, y, area;
};

struct FibreGroups {
    std::vector<FibreGroup> groups;  // concrete and steel, in order of first fibre
    Vector3 kept{};                  // resultants of the fibres of unknown kind, whose stress stays

    // Adds fibre (x, y, area) with its law constants to its group.
    void add(const FibreLawConstants& c, double x, double y, double area);
    // Pads every group to whole lanes; call once after the last add.
    void finish();
};

// The resultants S = (N, MX, MY) under plane abc = (e0, kx, ky) and their
// tangent dS/d(e0, kx, ky) from the fibres' tangent moduli, in one pass.
// Each fibre's stress and tangent are those of law_stress and law_tangent
// (rounding aside).
void grouped_force_and_tangent(const FibreGroups& fibres, const Vector3& abc, Vector3& S, Matrix3& Kt);

// The resultants alone, bit for bit those of grouped_force_and_tangent, for
// a little over half its work.
Vector3 grouped_force(const FibreGroups& fibres, const Vector3& abc);

}  // namespace nuv
