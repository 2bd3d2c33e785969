/*
 * Builds polygons and arcs for the shape builders and turns them in place by degrees; turning a
 * polygon applies the point formula to each element of its array.
 */
#include "builders/polygon_points.h"

#include <cmath>

namespace nuv {

TPOLYSHAPE make_polygon(Points pts, int npoint) {
    TPOLYSHAPE poly;
    poly.NPOINT = npoint;
    // Cuts or fills to one element past the count: 25 arc points with npoint 24 stay as they are,
    // 8 corners with npoint 8 gain a zero one.
    pts.resize(static_cast<size_t>(npoint) + 1);
    poly.PT = std::move(pts);
    return poly;
}

TPOLYSHAPE make_polygon(Points pts) {
    const int n = static_cast<int>(pts.size());
    return make_polygon(std::move(pts), n);
}

void append_arc(Points& pts, double cx, double cy, double rx, double ry, double start_deg,
                double step_deg, int n) {
    for (int i = 0; i <= n; ++i) {
        const double a = (start_deg + step_deg * i) * kDegToRad;
        pts.push_back({rx * std::cos(a) + cx, ry * std::sin(a) + cy});
    }
}

void rotate_point(TPOS& p, double cx, double cy, double ang) {
    const double a = ang * kDegToRad;
    const double c = std::cos(a), s = std::sin(a);
    // The differences are taken before p changes, since both results need the old pair; (1, 0)
    // turned by 90 degrees about the origin gives (0, -1).
    const double dx = p.X - cx, dy = p.Y - cy;
    p.X = cx + dx * c + dy * s;
    p.Y = cy + dy * c - dx * s;
}

void rotate_polygon(TPOLYSHAPE& poly, double cx, double cy, double ang) {
    for (TPOS& p : poly.PT) rotate_point(p, cx, cy, ang);
}

}  // namespace nuv
