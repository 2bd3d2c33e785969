#pragma once
// Section openings: one rectangular or circular hole, replacing any earlier
// opening. Outline, steel, core polylines and bars stay as they are.
//
// The input record holds the boxes of the "Build Section Openning" window:
// for the rectangle b "Section Dim B" (vertical size) and h "Section Dim H"
// (horizontal size), for the circle d "Section Dim D"; then X "Location
// X(mm)" and Y "Location Y(mm)", the centre in the model frame.
//
// Every box is read and checked before the model changes (ConversionError,
// or BuilderInputError naming the box). Steel areas are refreshed
// (CALC_STEEL_SECTION_AREA); the caller fits the view (CALC_POLY_ZONE) and
// redraws afterwards.

#include <string>

#include "builders/builder_input.h"
#include "model/model.h"

namespace nuv {

constexpr int kOpeningShapeCount = 2;

enum OpeningShape : int {
    kRectangleOpening = 0,
    kCircularOpening = 1,
};

// Item text of opening shape k (0..1) in the "Section Shape" list.
const std::string& opening_shape_name(int k);

struct OpeningInput {
    int shape = kRectangleOpening;
    BuilderInput boxes;
};

// The boxes of opening shape k holding their default texts.
OpeningInput opening_defaults(int shape = kRectangleOpening);

void build_opening(Model& m, const OpeningInput& input);

}  // namespace nuv
