/*
 * Computes polygon areas and centroids by summing over the edges, and fibre areas by kind.
 * CALC_POLY_CENTER_POINT updates the polygons first and then takes the section centre from the
 * outline, or from STEEL_CX and STEEL_CY, which it only reads, when there is steel without an
 * outline. CALC_AREA_RATIO works from the fibres instead, so its results follow the mesh and not
 * the polygons.
 */
#include "model/properties.h"

#include <cmath>

namespace nuv {

PolygonAreaMoments polygon_area_moments(const TPOLYSHAPE& poly) {
    double a = 0.0, sx = 0.0, sy = 0.0;
    const int n = poly.NPOINT;
    for (int i = 0; i < n; ++i) {
        const TPOS& p = poly.PT[i];
        const TPOS& q = poly.PT[(i + 1) % n];
        // For the rectangle (0,0), (2,0), (2,1), (0,1) only the top edge adds area, 1 * 2 = 2; sx
        // becomes 2 and sy 1, which gives the centroid (1, 0.5).
        a += (p.Y + q.Y) * 0.5 * (p.X - q.X);
        sx += (p.X * p.X + p.X * q.X + q.X * q.X) * (1.0 / 6.0) * (q.Y - p.Y);
        sy += (p.Y * p.Y + p.Y * q.Y + q.Y * q.Y) * (1.0 / 6.0) * (p.X - q.X);
    }
    // Reversing the vertex order flips the sign of all three sums, so the centroid stays the same.
    return {a, sx / a, sy / a};
}

namespace {

// A polygon of zero area has no centroid; it keeps the one it had.
void update_centroid(TPOLYSHAPE& poly, bool with_area) {
    const PolygonAreaMoments pm = polygon_area_moments(poly);
    if (pm.signed_area != 0.0 && std::isfinite(pm.signed_area)) {
        poly.CX = pm.cx;
        poly.CY = pm.cy;
    }
    if (with_area) poly.GAREA = std::fabs(pm.signed_area);
}

}  // namespace

void CALC_STEEL_SECTION_AREA(Model& m) {
    for (int k = 1; k <= m.NSTEELSEC; ++k) update_centroid(m.STEEL_SEC[k], true);
}

void CALC_POLY_CENTER_POINT(Model& m) {
    if (m.CONC_POLY.NPOINT > 0) update_centroid(m.CONC_POLY, false);
    CALC_STEEL_SECTION_AREA(m);
    m.SEC_CX = 0.0;
    m.SEC_CY = 0.0;
    if (m.NSTEELSEC > 0 && m.CONC_POLY.NPOINT == 0) {
        m.SEC_CX = m.STEEL_CX;
        m.SEC_CY = m.STEEL_CY;
    }
    if (m.CONC_POLY.NPOINT != 0) {
        m.SEC_CX = m.CONC_POLY.CX;
        m.SEC_CY = m.CONC_POLY.CY;
    }
}

void CALC_AREA_RATIO(Model& m) {
    m.SEC_AREA = m.STEEL_AREA = m.REBAR_AREA = 0.0;
    for (int i = 1; i <= m.NFIB; ++i) {
        const TFIB& f = m.FIB[i];
        if (f.TY == kCoreConcrete || f.TY == kCoverConcrete) m.SEC_AREA += f.AREA;
        else if (f.TY == kStructuralSteel) m.STEEL_AREA += f.AREA;
        else if (f.TY == kRebar) m.REBAR_AREA += f.AREA;
    }
    m.STEEL_RATIO = m.REBAR_RATIO = 0.0;
    if (m.SEC_AREA != 0.0) {
        // Percent of the concrete alone, core and cover, not of the total: 200 of steel beside
        // 10000 of concrete gives 2.
        m.STEEL_RATIO = m.STEEL_AREA / m.SEC_AREA * 100.0;
        m.REBAR_RATIO = m.REBAR_AREA / m.SEC_AREA * 100.0;
    }
}

}  // namespace nuv
