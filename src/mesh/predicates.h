#pragma once
// Orientation and in-circle tests whose signs are exact: evaluated in
// floating point when the rounding error provably cannot change the sign,
// else exactly with expansions. Exact while no partial product overflows or
// leaves the normal range: for coordinates below 1e70 in magnitude that are
// zero or at least kMinExactCoordinate. Points to triangulate are kept below
// kMaxExactCoordinate, which leaves room for super-triangle corners far
// beyond them. Templates take any point with members x and y.

namespace nuv {

constexpr double kMaxExactCoordinate = 1e30;
constexpr double kMinExactCoordinate = 1e-50;

// Whether a coordinate of a point to triangulate lies in that range.
bool in_exact_range(double v);

// +1 when a, b, c turn counter-clockwise, -1 clockwise, 0 on one line.
int orientation(double ax, double ay, double bx, double by, double cx, double cy);

// For a, b, c counter-clockwise: +1 when d lies inside their circle, -1
// outside, 0 on it; the sign flips for a clockwise triangle.
int in_circle(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy);

template <class P>
int orientation(const P& a, const P& b, const P& c) {
    return orientation(a.x, a.y, b.x, b.y, c.x, c.y);
}

template <class P>
int in_circle(const P& a, const P& b, const P& c, const P& d) {
    return in_circle(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y);
}

}  // namespace nuv
