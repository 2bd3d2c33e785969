#pragma once
// Fitting the view to the section.

#include "model/model.h"
#include "model/section_extents.h"

namespace nuv {

// The extents' middle goes to the surface centre and the box fills 60 % of
// the tighter direction of a width x height pixel surface. A box of zero
// width or height keeps the previous scale.
void fit_view(Model& m, const SectionExtents& extents, double width, double height);

// The section extents, then the view fit to them (nothing to fit without a
// section).
void CALC_POLY_ZONE(Model& m, double width, double height);

}  // namespace nuv
