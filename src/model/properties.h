#pragma once
// Geometric properties of the section: centroids, areas and ratios.

#include "model/model.h"

namespace nuv {

struct PolygonAreaMoments {
    double signed_area = 0.0;  // positive for anticlockwise vertex order
    double cx = 0.0;
    double cy = 0.0;
};

// Signed area and centroid of a closed polygon (vertices 0..NPOINT-1). The
// centroid is NaN when the area is zero.
PolygonAreaMoments polygon_area_moments(const TPOLYSHAPE& poly);

// Outline centroid, each steel polygon's centroid and area, and SEC_CX/SEC_CY.
void CALC_POLY_CENTER_POINT(Model& m);
// Centroid and area of each steel polygon.
void CALC_STEEL_SECTION_AREA(Model& m);
// Fibre areas by kind and the steel and bar ratios over the concrete.
void CALC_AREA_RATIO(Model& m);

}  // namespace nuv
