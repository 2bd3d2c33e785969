#pragma once
// Outlines, core polylines and bar layouts of the rectangular and circular
// concrete sections, shared by the typical and the composite builders.
// Sections are centred on the origin; d1 (or the cover) is the distance from
// a concrete face to the bar centres and to the core polyline.

#include <vector>

#include "builders/polygon_points.h"
#include "model/model.h"

namespace nuv {

// One reinforcement row: layers of `count` bars of diameter `dia`.
struct BarRow {
    int layers = 0;
    int count = 0;
    double dia = 0.0;
};

// Outline, core polyline and bars of a concrete section, built apart from
// the model so that nothing changes until every value has been checked.
struct ConcreteParts {
    TPOLYSHAPE outline;
    TPOLYSHAPE core;
    std::vector<TBAR> bars;
};

// Makes the parts the section's outline, its one core polyline and its bars;
// the outline's centroid fields start at 0.
void place_concrete(Model& m, ConcreteParts parts);

// 8 vertices, corners and mid-sides, from the lower left corner up the left side.
TPOLYSHAPE rectangle_outline(double b, double h);
// The outline's points moved `cover` inwards, in the outline's order.
TPOLYSHAPE rectangle_inset(double b, double h, double cover);
// 8 vertices `d1` inside the faces, from the lower left corner along the bottom.
TPOLYSHAPE rectangle_core(double b, double h, double d1);

// n vertices on a circle of radius r at 360°/n·i for i = 1..n (spare zero).
TPOLYSHAPE circle_outline(double r, int n);
// n vertices at 360°/n·i for i = 0..n-1; the spare repeats the first.
TPOLYSHAPE circle_core(double r, int n);

// Column: row 1 in pairs top/bottom, row 2 in pairs left/right, each dividing
// its face into count + 1 gaps, then four corner bars of √corner_count·corner_dia.
std::vector<TBAR> column_bars(double b, double h, double d1, double s, const BarRow& row1,
                              const BarRow& row2, int corner_count, double corner_dia);
// Beam: row 1 from the bottom face, row 2 from the top face, both corner to
// corner (count >= 2 where they place bars), then `side` pairs up the sides.
std::vector<TBAR> beam_bars(double b, double h, double d1, double s, const BarRow& row1,
                            const BarRow& row2, const BarRow& side);
// Circle: for each of row.count angles, row.layers rings inwards from d1.
std::vector<TBAR> circle_bars(double d, double d1, double s, const BarRow& row);

}  // namespace nuv
