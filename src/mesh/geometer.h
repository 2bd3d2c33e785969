#pragma once
// Plane-geometry predicates on points and segments, exact on the given
// doubles (no tolerance).

#include "model/records.h"

namespace nuv {

struct TSEGMENT {
    TPOS P1;
    TPOS P2;
};

// Answers of PointInPolygon.
enum PolygonSide : int {
    kInsidePolygon = 0,
    kOnPolygonBoundary = 1,
    kOutsidePolygon = 2,
};

// (p1 - p0) x (p2 - p0).
double CrossProduct(const TPOS& p1, const TPOS& p2, const TPOS& p0);

// True when p lies on the segment, end points included.
bool PointOnSegment(const TSEGMENT& L, const TPOS& p);

// True when the segments meet, touching included.
bool SegmentsTouch(const TSEGMENT& u, const TSEGMENT& v);

// True for a proper crossing: the segments meet and no end point lies on the
// other segment.
bool SegmentsCross(const TSEGMENT& u, const TSEGMENT& v);

// Where q lies against the closed polygon polygon[0..n-1] (a PolygonSide).
int PointInPolygon(const TPOS* polygon, int n, const TPOS& q);

// One edge a -> b of PointInPolygon's walk: true when q lies on it, else
// adds the crossings of the ray from q towards +X that the edge counts
// for. Only an edge whose closed Y range holds q.Y ever does either.
bool PolygonEdgeCount(const TPOS& a, const TPOS& b, const TPOS& q, int& crossings);

}  // namespace nuv
