#pragma once
// The node sets of the fibre mesh: a grid over the bounding box, points
// spaced along every polygon edge and the polygon vertices, filtered and
// merged into the set handed to the triangulator.

#include "model/model.h"

namespace nuv {

// A grid node this close to a boundary or vertex node, in mesh sizes, is
// dropped.
constexpr double kNodeClearance = 0.8;
// Nodes closer than this in both x and y are one node.
constexpr double kDuplicateTolerance = 0.0001;

// Interior points that an edge of length L receives at the given mesh size.
long long edge_interior_points(double L, double mesh_size);

// How many grid (or, for the conforming mesher, lattice) nodes and edge
// points a run at mesh_size would place, as a double so that absurd counts
// do not overflow.
double planned_node_count(const Model& m, double mesh_size);

// Regular grid over XMIN..XMAX x YMIN..YMAX, columns outer, rows inner.
void GEN_MESH_GRID_NODE(Model& m);
// Points along the edges of the outline, the openings and the core polylines.
void GEN_MESH_CONC_LINE_NODE(Model& m);
// Points along the edges of the steel polygons.
void GEN_MESH_STEEL_LINE_NODE(Model& m);
// Every vertex of outline, core polylines, steel polygons and openings.
void GEN_MESH_KEY_NODE(Model& m);
// Keeps the grid nodes strictly inside the outline and clear of every
// boundary and vertex node.
void CHECK_MESH_POINT(Model& m);
// Merges the used nodes (grid, concrete line, steel line, key) in that order,
// dropping every node that repeats one kept before it. Runs after
// CHECK_MESH_POINT, which it relies on to have cleared the grid.
void GEN_MEHS_MASS_NODE(Model& m);

}  // namespace nuv
