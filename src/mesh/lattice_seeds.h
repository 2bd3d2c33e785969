#pragma once
// Interior nodes for the conforming mesher: a triangular lattice over the
// section, so that refinement has only the strips along the polygon edges
// left to fill.

#include <vector>

#include "model/model.h"

namespace nuv {

// Lattice points `spacing` apart (rows spacing * sqrt(3) / 2 apart, every
// other row shifted by half a spacing) that lie in the section (fibre_kind_at
// not 0) and about half a spacing or more from every polygon edge.
std::vector<TPOS> lattice_seeds(const Model& m, double spacing);

// How many lattice points lattice_seeds tries at this spacing: its lattice
// spans the box of every polygon, steel and openings outside the outline
// included. A double, so that absurd counts do not overflow.
double lattice_point_count(const Model& m, double spacing);

}  // namespace nuv
