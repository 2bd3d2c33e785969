#pragma once
// The invariant of the triangulator's result: its triangles cover the convex
// hull of the triangulated points exactly once. Checked in the tests and, in
// debug builds, after every triangulation.

#include <string>
#include <vector>

#include "mesh/delaunay.h"

namespace nuv {

// Why triangles t[1..ntri] over the points v[1..nvert] fail the invariant,
// or an empty text when they pass. Every triangle must run clockwise and no
// two may hold the same edge in the same direction, so that the number of
// triangles over a point changes only across edges without a neighbour;
// those must lie along the hull's sides (mesh/hull_cover.h), and the areas
// must add up to the hull's: then every point of the hull lies in exactly
// one triangle.
std::string triangulation_fault(const std::vector<dVertex>& v, int nvert, const std::vector<dTriangle>& t, int ntri);

}  // namespace nuv
