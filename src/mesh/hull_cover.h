#pragma once
// How triangles cover the convex hull of the points they are made of. Points
// placed along a straight side round to a hair off its line; a hull corner
// that sticks out of a side by no more than kHullSlack of the points' extent
// need not be covered, as the sliver it would take has no area to speak of.

#include <string>
#include <utility>
#include <vector>

#include "mesh/delaunay.h"

namespace nuv {

constexpr double kHullSlack = 1e-9;

// Corners of the convex hull of the triangulable points of v[1..nvert],
// counter-clockwise, without points along its sides; fewer than three when
// the points lie on one line.
std::vector<dVertex> hull_of_points(const std::vector<dVertex>& v, int nvert);

double polygon_area(const std::vector<dVertex>& polygon);
double triangle_area(const dVertex& a, const dVertex& b, const dVertex& c);
// The area of triangles t[1..ntri].
double covered_area(const std::vector<dVertex>& v, const std::vector<dTriangle>& t, int ntri);

// Where triangles of `covered` area, whose edges without a neighbour are
// `open_edges` (the triangles on their right), leave the hull of the
// triangulable points of v[1..nvert] uncovered: an open edge away from the
// hull's sides, or an area short of the hull's. Empty when they cover it.
std::string hull_gap(const std::vector<dVertex>& v, int nvert, const std::vector<std::pair<int, int>>& open_edges,
                     double covered);

}  // namespace nuv
