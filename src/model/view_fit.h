#pragma once
// Fitting the view to the section.

#include "model/model.h"

namespace nuv {

// Steel centroid, bounding box and view fit for a drawing surface of
// width x height pixels: the box's middle goes to the surface centre and the
// box fills 60 % of the tighter direction. A box of zero width or height
// keeps the previous scale.
void CALC_POLY_ZONE(Model& m, double width, double height);

}  // namespace nuv
