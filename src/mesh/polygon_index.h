#pragma once
// PointInPolygon for many points against one polygon of many vertices: the
// edges are bucketed by the band of Y they span, so a point is tested only
// against the edges whose Y range holds it, which are the only ones that
// can change the answer. The answer is always PointInPolygon's.

#include <vector>

#include "mesh/geometer.h"
#include "model/records.h"

namespace nuv {

class PolygonIndex {
public:
    // The polygon's vertices 0..n-1 must outlive the index.
    PolygonIndex(const TPOS* polygon, int n);
    explicit PolygonIndex(const TPOLYSHAPE& polygon);

    // PointInPolygon(polygon, n, q).
    int side(const TPOS& q) const;

    // Edges a point is tested against, on average over the bands: the
    // cost of one query in edge tests.
    double edges_per_query() const;

private:
    int band_of(double y) const;

    const TPOS* polygon_;
    int n_;
    bool indexed_ = false;
    double y0_ = 0.0, ymax_ = 0.0, band_height_ = 0.0;
    int bands_ = 0;
    std::vector<int> first_;  // bands_ + 1 offsets into edges_
    std::vector<int> edges_;  // edge numbers band by band, ascending
};

}  // namespace nuv
