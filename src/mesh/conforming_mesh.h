#pragma once
// The conforming road from the polygons to triangles: every polygon edge
// (outline, core polylines, steel polygons, openings) is an edge of the
// triangulation, so each triangle lies in one region and its centroid gives
// its kind exactly, at any mesh size.

#include <functional>

#include "model/model.h"

namespace nuv {

// How far the edge of a conforming triangle may reach, in mesh sizes: the
// diagonal of a grid cell, the longest edge the grid road makes.
constexpr double kConformingEdgeFactor = 1.4142135623730951;

// Hears the node count once the interior nodes are in and while the
// triangles are refined; it may throw to stop.
using RefineProgress = std::function<void(long long nodes)>;

// Triangulates the polygons with all their edges kept (snapped_edges) and a
// lattice of interior nodes (lattice_seeds), then refines the
// triangles that lie in the section (fibre_kind_at not 0) until none has an
// edge longer than kConformingEdgeFactor mesh sizes. Fills MESH_NODE with
// the triangulation's nodes and SHELL with the triangles in the section
// (corners, centroid; USED false). Edges that cross are split at their
// crossing. A split point rounds to a hair beside its edge; the sliver it
// leaves outside the refined triangles is no fibre.
void GEN_CONFORMING_TRIANGLES(Model& m, const RefineProgress& progress = {});

}  // namespace nuv
