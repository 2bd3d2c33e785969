#pragma once
// The section's extents: what the mesher and the view fit both start from.

#include <optional>

#include "model/model.h"

namespace nuv {

// A bounding box with the centre the section is drawn about.
struct SectionExtents {
    double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0;
    double cx = 0.0, cy = 0.0;  // the outline's centroid, else the steel centroid
};

// Steel centroid (STEEL_CX, STEEL_CY; steel of zero area keeps the previous
// one) and bounding box (XMIN..YMAX) of the outline, or of the steel
// polygons when there is no outline. Nothing when there is neither; the box
// then keeps its previous values.
std::optional<SectionExtents> CALC_SECTION_EXTENTS(Model& m);

}  // namespace nuv
