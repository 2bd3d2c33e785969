#pragma once
// The part of the points' hull the super-triangle takes. Its corners lie at
// a finite distance, so a triangle whose circle would reach past a corner
// goes to that corner instead: next to long, nearly straight runs of points
// (a row with one point far off) part of the hull can end up uncovered.

#include <utility>
#include <vector>

#include "mesh/delaunay.h"
#include "platform/messages.h"

namespace nuv {

// How much wider the second super-triangle is: only a hull corner sticking
// out of a straight run by less than 1e-30 of the extent could still go to
// one of its corners.
constexpr double kFarScale = 1e30;

// Appends to t[1..ntri] the triangles that cover what the super-triangle on
// v[nvert + 1 .. nvert + 3] left of the hull of the points v[1..nvert], when
// that is more than slivers along its sides (mesh/hull_cover.h); returns the
// new count. `open_edges` are the edges t leaves without a neighbour. The
// triangles come from a second run with the super-triangle far enough out
// that it takes nothing, which holds every triangle already made; those on
// one row raise the coincident-points message.
int cover_hull_pockets(const std::vector<dVertex>& v, int nvert, std::vector<dTriangle>& t, int ntri,
                       const std::vector<std::pair<int, int>>& open_edges, Messages& messages);

}  // namespace nuv
