#pragma once
// From the merged mesh nodes to triangles, their classification and the
// fibres and control points of the section.

#include "mesh/delaunay.h"
#include "mesh/polygon_index.h"
#include "model/model.h"
#include "platform/messages.h"

namespace nuv {

// Bar fibre area factor (d^2 times this over 4).
constexpr double kBarAreaPi = 3.14;

// Triangulates MESH_NODE into SHELL, in the triangulator's order;
// `progress`, when set, hears how many nodes have been inserted.
void GEN_MESH_TRIANGLE(Model& m, Messages& messages, const SweepProgress& progress = {});
// Area of every triangle.
void CALC_TRI_AREA(Model& m);
// Fibre kind of a point strictly inside the section's polygons: cover, then
// core, then steel override each other; 0 in an opening or outside.
int fibre_kind_at(const Model& m, const TPOS& q);

// fibre_kind_at for many points: each polygon indexed once, so a point costs
// the edges near it rather than every edge. The model must outlive it.
class FibreKinds {
public:
    explicit FibreKinds(const Model& m);
    int at(const TPOS& q) const;
    // Edge tests one point costs, on average.
    double edges_per_query() const;

private:
    const Model& m_;
    PolygonIndex outline_;
    std::vector<PolygonIndex> core_, steel_, openings_;
};
// Material of every triangle from where its centroid lies: cover, then core,
// then steel; a centroid in an opening drops the triangle. `progress` hears
// how many triangles are done, now and then.
void CHECK_MESH_AREA(Model& m, const SweepProgress& progress = {});
// Fibres (used triangles, then bars) and control points (the key nodes),
// moved into the fibre frame.
void GEN_USER_DEFINE_SECTION(Model& m);

// The fibre origin: outline centroid, else steel centroid, else 0, 0.
TPOS fibre_origin(const Model& m);

}  // namespace nuv
