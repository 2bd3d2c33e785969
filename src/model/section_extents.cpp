/*
 * Computes the rectangle and centre of the section from polygon vertices, stores the rectangle in
 * the model and returns both. The outline decides alone when it has vertices; steel polygons count
 * only without one. Polygon areas and centroids are read, not computed, so they must be current
 * before the call.
 */
#include "model/section_extents.h"

#include <algorithm>

namespace nuv {

namespace {

void widen(SectionExtents& box, const TPOS& p) {
    box.xmin = std::min(box.xmin, p.X);
    box.xmax = std::max(box.xmax, p.X);
    box.ymin = std::min(box.ymin, p.Y);
    box.ymax = std::max(box.ymax, p.Y);
}

// Area-weighted mean: areas 100 and 300 with CX 0 and 40 give (0 + 12000) / 400 = 30.
void update_steel_centroid(Model& m) {
    double area = 0.0, ax = 0.0, ay = 0.0;
    for (int k = 1; k <= m.NSTEELSEC; ++k) {
        const TPOLYSHAPE& s = m.STEEL_SEC[k];
        area += s.GAREA;
        ax += s.GAREA * s.CX;
        ay += s.GAREA * s.CY;
    }
    if (area > 0.0) {
        m.STEEL_CX = ax / area;
        m.STEEL_CY = ay / area;
    }
}

std::optional<SectionExtents> steel_box(const Model& m) {
    std::optional<SectionExtents> box;
    for (int k = 1; k <= m.NSTEELSEC; ++k) {
        const TPOLYSHAPE& s = m.STEEL_SEC[k];
        for (int i = 0; i < s.NPOINT; ++i) {
            // Starting from a real vertex, not zeros, keeps the origin from stretching the box.
            if (!box) box = SectionExtents{s.PT[i].X, s.PT[i].X, s.PT[i].Y, s.PT[i].Y, m.STEEL_CX, m.STEEL_CY};
            widen(*box, s.PT[i]);
        }
    }
    return box;
}

}  // namespace

std::optional<SectionExtents> CALC_SECTION_EXTENTS(Model& m) {
    // Runs first because steel_box copies STEEL_CX and STEEL_CY into its result.
    if (m.NSTEELSEC > 0) update_steel_centroid(m);
    std::optional<SectionExtents> box;
    const TPOLYSHAPE& c = m.CONC_POLY;
    if (c.NPOINT == 0) {
        box = steel_box(m);
    } else {
        box = SectionExtents{c.PT[0].X, c.PT[0].X, c.PT[0].Y, c.PT[0].Y, c.CX, c.CY};
        for (int i = 0; i < c.NPOINT; ++i) widen(*box, c.PT[i]);
    }
    if (box) {
        m.XMIN = box->xmin;
        m.XMAX = box->xmax;
        m.YMIN = box->ymin;
        m.YMAX = box->ymax;
    }
    return box;
}

}  // namespace nuv
