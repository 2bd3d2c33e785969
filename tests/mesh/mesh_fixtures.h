#pragma once
// Small sections for the mesher tests.

#include <vector>

#include "model/model.h"
#include "model/properties.h"

namespace nuv::test {

inline TPOLYSHAPE polygon(const std::vector<TPOS>& pts) {
    TPOLYSHAPE p;
    resize_polygon(p, static_cast<int>(pts.size()));
    for (size_t i = 0; i < pts.size(); ++i) p.PT[i] = pts[i];
    return p;
}

// Rectangle with corner and mid-side vertices, starting at the lower left
// corner and going up the left side.
inline TPOLYSHAPE rectangle8(double b, double h, double x0 = 0, double y0 = 0) {
    return polygon({{x0 - b / 2, y0 - h / 2},
                    {x0 - b / 2, y0},
                    {x0 - b / 2, y0 + h / 2},
                    {x0, y0 + h / 2},
                    {x0 + b / 2, y0 + h / 2},
                    {x0 + b / 2, y0},
                    {x0 + b / 2, y0 - h / 2},
                    {x0, y0 - h / 2}});
}

inline TPOLYSHAPE rectangle4(double b, double h, double x0 = 0, double y0 = 0) {
    return polygon({{x0 - b / 2, y0 - h / 2}, {x0 + b / 2, y0 - h / 2}, {x0 + b / 2, y0 + h / 2}, {x0 - b / 2, y0 + h / 2}});
}

// I shape of depth d, flange width w, flange thickness tf, web thickness tw.
inline TPOLYSHAPE i_shape(double d, double w, double tf, double tw, double x0 = 0, double y0 = 0) {
    return polygon({{x0 - w / 2, y0 - d / 2},
                    {x0 + w / 2, y0 - d / 2},
                    {x0 + w / 2, y0 - d / 2 + tf},
                    {x0 + tw / 2, y0 - d / 2 + tf},
                    {x0 + tw / 2, y0 + d / 2 - tf},
                    {x0 + w / 2, y0 + d / 2 - tf},
                    {x0 + w / 2, y0 + d / 2},
                    {x0 - w / 2, y0 + d / 2},
                    {x0 - w / 2, y0 + d / 2 - tf},
                    {x0 - tw / 2, y0 + d / 2 - tf},
                    {x0 - tw / 2, y0 - d / 2 + tf},
                    {x0 - w / 2, y0 - d / 2 + tf}});
}

inline void set_outline(Model& m, const TPOLYSHAPE& outline) {
    m.CONC_POLY = outline;
    CALC_POLY_CENTER_POINT(m);
}

inline void add_core(Model& m, const TPOLYSHAPE& core) {
    m.REBAR_POLY.resize(++m.NREBARPOLY + 1);
    m.REBAR_POLY[m.NREBARPOLY] = core;
}

inline void add_steel(Model& m, const TPOLYSHAPE& steel) {
    m.STEEL_SEC.resize(++m.NSTEELSEC + 1);
    m.STEEL_SEC[m.NSTEELSEC] = steel;
    CALC_POLY_CENTER_POINT(m);
}

inline void add_opening(Model& m, const TPOLYSHAPE& opening) {
    m.OPEN_SEC.resize(++m.NOPENING + 1);
    m.OPEN_SEC[m.NOPENING] = opening;
}

inline void add_bar(Model& m, double x, double y, double db) {
    m.BAR.resize(++m.NBAR + 1);
    m.BAR[m.NBAR] = {x, y, db, 0, 0};
}

}  // namespace nuv::test
