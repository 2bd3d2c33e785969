/*
 * Computes the steel centroid, then fits the view to the concrete outline or, when there is none,
 * to the steel polygons. The centroid comes first because the steel fit measures its offset from
 * it.
 */
#include "model/view_fit.h"

#include <algorithm>

namespace nuv {

namespace {

struct Box {
    double xmin, xmax, ymin, ymax;
};

void widen(Box& box, const TPOS& p) {
    box.xmin = std::min(box.xmin, p.X);
    box.xmax = std::max(box.xmax, p.X);
    box.ymin = std::min(box.ymin, p.Y);
    box.ymax = std::max(box.ymax, p.Y);
}

void apply_fit(Model& m, const Box& box, double cx, double cy, double width, double height) {
    m.XMIN = box.xmin;
    m.XMAX = box.xmax;
    m.YMIN = box.ymin;
    m.YMAX = box.ymax;
    // The offset runs from the centroid to the middle of the box, so it is 0 for a symmetric
    // shape.
    m.VIEW_X0 = (box.xmin + box.xmax) / 2.0 - cx;
    m.VIEW_Y0 = (box.ymin + box.ymax) / 2.0 - cy;
    const double dx = box.xmax - box.xmin;
    const double dy = box.ymax - box.ymin;
    // A 300 x 500 box on an 800 x 600 surface gives min(0.72, 1.6) = 0.72. The test also avoids a
    // division by zero.
    if (dx > 0.0 && dy > 0.0) m.VIEW_SCALE = std::min(0.6 * height / dy, 0.6 * width / dx);
}

}  // namespace

void CALC_POLY_ZONE(Model& m, double width, double height) {
    if (m.NSTEELSEC > 0) {
        double area = 0.0, ax = 0.0, ay = 0.0;
        for (int k = 1; k <= m.NSTEELSEC; ++k) {
            const TPOLYSHAPE& s = m.STEEL_SEC[k];
            // Each centroid is weighted by its area: areas 100 and 300 at X = 0 and 40 give 12000
            // / 400 = 30.
            area += s.GAREA;
            ax += s.GAREA * s.CX;
            ay += s.GAREA * s.CY;
        }
        if (area > 0.0) {  // steel of zero area keeps the previous centroid
            m.STEEL_CX = ax / area;
            m.STEEL_CY = ay / area;
        }
    }
    if (m.CONC_POLY.NPOINT == 0) {
        bool any = false;
        Box box{};
        for (int k = 1; k <= m.NSTEELSEC; ++k) {
            const TPOLYSHAPE& s = m.STEEL_SEC[k];
            for (int i = 0; i < s.NPOINT; ++i) {
                // The first vertex seeds the box, as the zeros it starts with would otherwise pull
                // it to the origin.
                if (!any) box = {s.PT[i].X, s.PT[i].X, s.PT[i].Y, s.PT[i].Y};
                any = true;
                widen(box, s.PT[i]);
            }
        }
        // Without any vertex the view stays as it was.
        if (any) apply_fit(m, box, m.STEEL_CX, m.STEEL_CY, width, height);
        return;
    }
    const TPOLYSHAPE& c = m.CONC_POLY;
    // Only the outline counts here: steel reaching beyond the concrete does not widen the box.
    Box box{c.PT[0].X, c.PT[0].X, c.PT[0].Y, c.PT[0].Y};
    for (int i = 0; i < c.NPOINT; ++i) widen(box, c.PT[i]);
    apply_fit(m, box, c.CX, c.CY, width, height);
}

}  // namespace nuv
