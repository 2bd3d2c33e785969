#pragma once
// The polygon edges as the conforming mesher keeps them. Builders close a
// ring a rounding error away from where it started and lay plates a
// rounding error off the outline; two edges that near each other would
// need ever smaller triangles between them, so such near misses are
// closed first.

#include <vector>

#include "model/model.h"

namespace nuv {

struct EdgePiece {
    TPOS a, b;  // a == b: a lone vertex
};

// The edges of the outline, core polylines, steel polygons and openings, in
// that order. Vertices closer than kDuplicateTolerance in both x and y are
// one, the first met; an edge that passes nearer than that to another
// vertex is bent through it, in pieces.
std::vector<EdgePiece> snapped_edges(const Model& m);

}  // namespace nuv
