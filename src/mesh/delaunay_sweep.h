#pragma once
// A triangulation run of TDelaunay: the points, sorted by x, are inserted
// one by one into the super-triangle. The triangles whose circle holds the
// point (in or on it) are found by walking to the triangle that holds the
// point and spreading out over neighbours; they go in slot order, each
// freed slot taking the last triangle, and every edge of theirs that faces
// a triangle that stays makes a new triangle with the point. That is the
// outcome of visiting every slot in order, in far fewer steps.

#include <utility>
#include <vector>

#include "mesh/delaunay.h"
#include "platform/messages.h"

namespace nuv {

// Inserts every triangulable point of v[1..nvert] in index order into the
// super-triangle on v[nvert + 1 .. nvert + 3] and returns the number of
// triangles left in t[1..] without its corners. `open_edges` receives the
// edges those triangles leave without a neighbour (the triangle on their
// right); triangles made with all corners on one row raise the
// coincident-points message. `progress`, when set, hears now and then how
// many of the nvert points have been visited.
int sweep_points(const std::vector<dVertex>& v, std::vector<dTriangle>& t, int nvert, Messages& messages,
                 std::vector<std::pair<int, int>>& open_edges, const SweepProgress& progress = {});

}  // namespace nuv
