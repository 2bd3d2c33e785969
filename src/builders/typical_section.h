#pragma once
// The typical section builder: fifteen parametric reinforced-concrete shapes
// with their outline, core polyline and bars.
//
// The input record holds the boxes of the "Build Typical Section" window for
// one shape, named by their parameter letters:
//   - the shape's dimensions, top box first (B, H, D, W, T, t, Wt, Wb, Tt,
//     Tb, tt, tb, d, w as the shape uses them);
//   - d1 "Rebar Distance d1(mm)", db "Typical Rebar Diameter",
//     angle "Rotation Angle", and for shapes 0 to 2 n "Circle Section Mesh Num";
//   - for shapes 0 to 2 s "Row Spacer" and the reinforcement rows:
//     L1, C1, phi1 (row 1: "Row", "Number", "Diameter"), L2, C2, phi2
//     (row 2) and C3, phi3 (row 3); the circle has row 1 only.
//
// Building reads and checks every box before the model changes: a text that
// is not a number throws ConversionError, a value that cannot make a section
// throws BuilderInputError naming the box, and in both cases the model stays
// as it was. Otherwise the model is cleared (CLEAR_MODEL), the section is
// generated, turned by "Rotation Angle" about the origin (positive clockwise
// with y up, as the steel builder turns), and its centroid computed
// (CALC_POLY_CENTER_POINT). Fitting the view needs the drawing's size, so
// the caller fits (CALC_POLY_ZONE) and redraws afterwards.
//
// "Circle Section Mesh Num" sets the number of outline and core vertices of
// the circular column.

#include <string>

#include "builders/builder_input.h"
#include "model/model.h"

namespace nuv {

constexpr int kTypicalShapeCount = 15;

enum TypicalShape : int {
    kRectangleColumn = 0,
    kRectangleBeam = 1,
    kCircularColumn = 2,
};

// Item text of shape k (0..14) in the "Section Shape" list.
const std::string& typical_shape_name(int k);

struct TypicalSectionInput {
    int shape = kRectangleColumn;
    BuilderInput boxes;
};

// The boxes of shape k (0..14) holding their default texts.
TypicalSectionInput typical_section_defaults(int shape = kRectangleColumn);

void build_typical_section(Model& m, const TypicalSectionInput& input);

// The default Rectangle Column: 800 × 1000 with 12 bars of 25 mm.
void build_default_rectangle_column(Model& m);

}  // namespace nuv
