/*
 * Centres the view on the section's extents and scales their box to the surface.
 */
#include "view/view_fit.h"

#include <algorithm>

namespace nuv {

void fit_view(Model& m, const SectionExtents& e, double width, double height) {
    m.VIEW_X0 = (e.xmin + e.xmax) / 2.0 - e.cx;
    m.VIEW_Y0 = (e.ymin + e.ymax) / 2.0 - e.cy;
    const double dx = e.xmax - e.xmin;
    const double dy = e.ymax - e.ymin;
    // A 1000 x 500 box on 800 x 600 pixels gives min(0.72, 0.48) = 0.48.
    if (dx > 0.0 && dy > 0.0) m.VIEW_SCALE = std::min(0.6 * height / dy, 0.6 * width / dx);
}

void CALC_POLY_ZONE(Model& m, double width, double height) {
    if (const auto extents = CALC_SECTION_EXTENTS(m)) fit_view(m, *extents, width, height);
}

}  // namespace nuv
