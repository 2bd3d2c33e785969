#pragma once
// The geometry of DXF entities: object coordinate systems, the placement of
// block references, and arcs as chords.

#include <vector>

namespace nuv {

struct DxfPoint {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// x' = m x + t.
struct DxfTransform {
    double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    DxfPoint t;

    DxfPoint apply(const DxfPoint& p) const;
    DxfPoint linear(const DxfPoint& v) const;  // without the translation
    // First `inner`, then this.
    DxfTransform after(const DxfTransform& inner) const;
};

DxfPoint cross(const DxfPoint& a, const DxfPoint& b);
double dot(const DxfPoint& a, const DxfPoint& b);
double length(const DxfPoint& a);

// The object coordinate system of an entity with extrusion direction
// `normal` (groups 210, 220, 230), by the DXF arbitrary axis algorithm: its
// columns are the OCS x and y axes and the normal, so it takes OCS to world
// coordinates. (0, 0, 1) gives the identity, (0, 0, -1) mirrors x. Returns
// false for a zero normal.
bool dxf_ocs(const DxfPoint& normal, DxfTransform& ocs);

// The placement of a block reference: the block's base point to the origin,
// scaled, moved by `offset` (a MINSERT's row and column, in the rotated
// frame), rotated by `degrees`, moved to `insert` and taken from the
// reference's OCS to world coordinates.
DxfTransform dxf_insert_transform(const DxfPoint& base, const DxfPoint& scale, double degrees,
                                  const DxfPoint& offset, const DxfPoint& insert, const DxfTransform& ocs);

// The number of equal chords an arc sweeping `sweep` radians (either sign)
// becomes: the smallest count for which the area between the arc and its
// chords is below 0.1 % of the area between the arc and the single straight
// chord from its start to its end (the area a dropped arc would lose). That
// ratio is n (phi - sin phi) / (theta - sin theta) with phi = theta / n; it
// tends to 1 / n^2 for a shallow arc, so a shallow arc takes 32 chords, a
// quarter circle 34, a half circle 41 and a full circle 82. An outline whose
// arcs all bulge outwards is thus drawn within 0.1 % of its area.
int dxf_arc_chords(double sweep);

// The points strictly between p1 and p2 on the polyline arc from p1 to p2
// with bulge `bulge` (tan of a quarter of the arc's sweep, positive
// anticlockwise), as dxf_arc_chords chords. None for a straight segment.
void append_bulge_points(std::vector<DxfPoint>& out, const DxfPoint& p1, const DxfPoint& p2, double bulge);

// `n` points of the full ellipse centre + cos t * major + sin t * minor,
// t = 0, 2 pi / n, ...; a circle when both axes have the radius as length.
std::vector<DxfPoint> dxf_ellipse_points(const DxfPoint& centre, const DxfPoint& major, const DxfPoint& minor,
                                         int n);

}  // namespace nuv
