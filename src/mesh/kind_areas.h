#pragma once
// Area of each fibre kind, from the fibres and from the polygons themselves.

#include <array>

#include "model/model.h"

namespace nuv {

// Indexed by FibreKind (1..4); element 0 is unused.
using KindAreas = std::array<double, 5>;

// Sum of the fibre areas of each kind.
KindAreas fibre_kind_areas(const Model& m);

// The exact area the polygons give each kind under the mesher's rules
// (fibre_kind_at), overlaps and openings included; bars as full circles.
KindAreas polygon_kind_areas(const Model& m);

}  // namespace nuv
