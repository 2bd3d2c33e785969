#pragma once
// Small helpers for writing builder polygons vertex by vertex.

#include <vector>

#include "model/records.h"

namespace nuv {

using Points = std::vector<TPOS>;

constexpr double kDegToRad = 0.017453292519943295;

// A polygon of `npoint` vertices. `pts` holds the vertices and, for the shapes
// that repeat their first point, the spare element; a missing spare is zero.
TPOLYSHAPE make_polygon(Points pts, int npoint);
// A polygon whose vertices are exactly `pts` (spare element zero).
TPOLYSHAPE make_polygon(Points pts);

// Appends the n + 1 points (cx + rx·cos θ, cy + ry·sin θ) for
// θ = start_deg + step_deg·i, i = 0..n.
void append_arc(Points& pts, double cx, double cy, double rx, double ry, double start_deg,
                double step_deg, int n);

// Turns a point about (cx, cy) by `ang` degrees; a positive angle turns
// clockwise with y up.
void rotate_point(TPOS& p, double cx, double cy, double ang);
// Turns every vertex of a polygon, the spare element included.
void rotate_polygon(TPOLYSHAPE& poly, double cx, double cy, double ang);

}  // namespace nuv
