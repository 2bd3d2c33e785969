#pragma once
// The steel section builder: one structural steel shape, optionally turned,
// placed as the section's only steel polygon.
//
// The input record holds the boxes of the "Build Steel Section" window for
// one shape, named by their parameter letters: the shape's dimensions, top
// box first (D, W, T, t, Wt, Wb, Tt, Tb as the shape uses them; for the
// rectangle D is the box captioned "Section Dim B" and W "Section Dim H"),
// then angle "Section Angle".
//
// Every box is read and checked before the model changes (ConversionError
// for text that is not a number, BuilderInputError naming the box for a
// value that cannot make the shape). Then steel polygon 1 replaces any steel
// polygons; the outline, core polylines, openings and bars stay. Centroids
// and areas follow (CALC_POLY_CENTER_POINT, CALC_STEEL_SECTION_AREA), then
// the turn by the angle about the polygon's centroid (ROTATE_STEEL_SEC).
// The caller fits the view (CALC_POLY_ZONE) and redraws afterwards.

#include <string>

#include "builders/builder_input.h"
#include "builders/steel_shapes.h"
#include "model/model.h"

namespace nuv {

constexpr int kSteelShapeCount = 10;

// Item text of steel shape k (0..9) in the "Section Shape" list.
const std::string& steel_shape_name(int k);

struct SteelSectionInput {
    int shape = kSteelRectangle;
    BuilderInput boxes;
};

// The boxes of steel shape k (0..9) holding their default texts.
SteelSectionInput steel_section_defaults(int shape = kSteelRectangle);

void build_steel_section(Model& m, const SteelSectionInput& input);

// Record names of the boxes that hold a steel shape's dimensions, for
// builders whose boxes are named otherwise.
struct SteelBoxNames {
    std::string D = "D", W = "W", T = "T", t = "t";
    std::string Wt = "Wt", Wb = "Wb", Tt = "Tt", Tb = "Tb";
};

// Refuses flanges and walls thicker than steel shape k allows.
void check_steel_shape(int k, const SteelDims& g, const BoxReader& r, const SteelBoxNames& names = {});

// Makes `poly` the only steel polygon.
void place_steel(Model& m, TPOLYSHAPE poly);

}  // namespace nuv
