#include "mesh/geometer.h"

#include <algorithm>

namespace nuv {

namespace {

// Sign tests of a product without forming it: the product of two large
// cross products may overflow, that of two tiny ones underflow to zero.
bool product_non_negative(double a, double b) {
    return (a >= 0.0 && b >= 0.0) || (a <= 0.0 && b <= 0.0);
}

bool product_non_positive(double a, double b) {
    return (a >= 0.0 && b <= 0.0) || (a <= 0.0 && b >= 0.0);
}

}  // namespace

double CrossProduct(const TPOS& p1, const TPOS& p2, const TPOS& p0) {
    return (p1.X - p0.X) * (p2.Y - p0.Y) - (p2.X - p0.X) * (p1.Y - p0.Y);
}

bool PointOnSegment(const TSEGMENT& L, const TPOS& p) {
    return CrossProduct(L.P2, p, L.P1) == 0.0 && product_non_positive(p.X - L.P1.X, p.X - L.P2.X) &&
           product_non_positive(p.Y - L.P1.Y, p.Y - L.P2.Y);
}

bool SegmentsTouch(const TSEGMENT& u, const TSEGMENT& v) {
    const bool boxes_overlap = std::max(u.P1.X, u.P2.X) >= std::min(v.P1.X, v.P2.X) &&
                               std::max(v.P1.X, v.P2.X) >= std::min(u.P1.X, u.P2.X) &&
                               std::max(u.P1.Y, u.P2.Y) >= std::min(v.P1.Y, v.P2.Y) &&
                               std::max(v.P1.Y, v.P2.Y) >= std::min(u.P1.Y, u.P2.Y);
    return boxes_overlap &&
           product_non_negative(CrossProduct(v.P1, u.P2, u.P1), CrossProduct(u.P2, v.P2, u.P1)) &&
           product_non_negative(CrossProduct(u.P1, v.P2, v.P1), CrossProduct(v.P2, u.P2, v.P1));
}

bool SegmentsCross(const TSEGMENT& u, const TSEGMENT& v) {
    return SegmentsTouch(u, v) && !PointOnSegment(u, v.P1) && !PointOnSegment(u, v.P2) &&
           !PointOnSegment(v, u.P2) && !PointOnSegment(v, u.P1);
}

bool PolygonEdgeCount(const TPOS& a, const TPOS& b, const TPOS& q, int& crossings) {
    const TSEGMENT ray{q, {1e200, q.Y}};
    const TSEGMENT edge{a, b};
    if (PointOnSegment(edge, q)) return true;
    if (SegmentsCross(ray, edge)) ++crossings;
    // An edge touching the ray at one end counts when its other end lies
    // below the ray; an edge along the ray never counts.
    const bool start_on_ray = PointOnSegment(ray, edge.P1);
    const bool end_on_ray = PointOnSegment(ray, edge.P2);
    if (end_on_ray && !start_on_ray && edge.P2.Y > edge.P1.Y) ++crossings;
    if (start_on_ray && !end_on_ray && edge.P2.Y < edge.P1.Y) ++crossings;
    return false;
}

int PointInPolygon(const TPOS* polygon, int n, const TPOS& q) {
    int crossings = 0;
    for (int i = 0; i < n; ++i)
        if (PolygonEdgeCount(polygon[i], polygon[(i + 1) % n], q, crossings)) return kOnPolygonBoundary;
    return crossings % 2 == 1 ? kInsidePolygon : kOutsidePolygon;
}

}  // namespace nuv
