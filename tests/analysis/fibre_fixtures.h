#pragma once
// Hand-made fibre sections for the analysis tests: square-cell grids of
// concrete or steel, bars and control points, with the library materials.

#include <cmath>

#include "model/materials.h"
#include "model/mesh_revision.h"
#include "model/model.h"

namespace nuv::test {

inline void add_fibre(Model& m, double x, double y, double area, int ty, int mat, double db = 0.0) {
    TFIB f;
    f.X = x;
    f.Y = y;
    f.AREA = area;
    f.TY = ty;
    f.MAT = mat;
    f.DB = db;
    f.SHAPE = db > 0.0 ? kShapeBar : kShapeTriangle;
    m.FIB.push_back(f);
    m.NFIB = static_cast<int>(m.FIB.size()) - 1;
    stamp_mesh(m, m);  // these fibres are the section's own
}

// A b × h rectangle centred on (x0, y0) cut into nx × ny cells of kind ty.
inline void add_grid(Model& m, double b, double h, int nx, int ny, int ty, int mat = 1, double x0 = 0.0,
                     double y0 = 0.0) {
    const double dx = b / nx, dy = h / ny;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            add_fibre(m, x0 - b / 2 + dx * (i + 0.5), y0 - h / 2 + dy * (j + 0.5), dx * dy, ty, mat);
}

inline void add_bar(Model& m, double x, double y, double db, int mat = 1) {
    add_fibre(m, x, y, M_PI * db * db / 4.0, kRebar, mat, db);
}

inline void add_control_point(Model& m, double x, double y) {
    m.CFIB.push_back(TCFIB{x, y, 0.0});
    m.NCFIB = static_cast<int>(m.CFIB.size()) - 1;
}

inline void add_corners(Model& m, double b, double h) {
    add_control_point(m, -b / 2, -h / 2);
    add_control_point(m, b / 2, -h / 2);
    add_control_point(m, b / 2, h / 2);
    add_control_point(m, -b / 2, h / 2);
}

// Marks the section as having a concrete outline (SEC_KIND 1) or not.
inline void set_outline(Model& m, bool concrete) {
    resize_polygon(m.CONC_POLY, concrete ? 4 : 0);
    m.SEC_KIND = concrete ? 1 : 2;
    stamp_mesh(m, m);
}

// 400 × 600 column of C40 core concrete (12 × 12 cells) with a 50 mm cover
// ring of C40 cover concrete, four 25 mm corner bars, corner control points.
inline Model small_column() {
    Model m;
    const double b = 400, h = 600, c = 50;
    add_grid(m, b - 2 * c, h - 2 * c, 12, 12, kCoreConcrete, 5);
    add_grid(m, b, c, 8, 1, kCoverConcrete, 5, 0, -(h - c) / 2);
    add_grid(m, b, c, 8, 1, kCoverConcrete, 5, 0, (h - c) / 2);
    add_grid(m, c, h - 2 * c, 1, 10, kCoverConcrete, 5, -(b - c) / 2, 0);
    add_grid(m, c, h - 2 * c, 1, 10, kCoverConcrete, 5, (b - c) / 2, 0);
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) add_bar(m, sx * 130, sy * 230, 25);
    add_corners(m, b, h);
    set_outline(m, true);
    GEN_FIB_MAT(m);
    return m;
}

// A steel I-shape 300 wide and 400 deep (flanges 20, web 12), corner and
// web control points, no concrete.
inline Model steel_i_section() {
    Model m;
    add_grid(m, 300, 20, 30, 2, kStructuralSteel, 1, 0, 190);
    add_grid(m, 300, 20, 30, 2, kStructuralSteel, 1, 0, -190);
    add_grid(m, 12, 360, 2, 36, kStructuralSteel, 1);
    add_corners(m, 300, 400);
    set_outline(m, false);
    GEN_FIB_MAT(m);
    return m;
}

}  // namespace nuv::test
