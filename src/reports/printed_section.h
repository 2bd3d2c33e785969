#pragma once
// The section drawn into a box of a printed page (or of the analysis
// window's picture), scaled so that it fills three quarters of the box,
// with its centre and local axes turned by the moment angle.

#include "model/model.h"
#include "platform/canvas.h"

namespace nuv {

// Scale (pixels per millimetre) and centre of a drawing that must fit
// WX x WY pixels: the bounding box of the concrete outline, else of the
// steel polygons; all zero when the section has neither.
struct ImageZone {
    double SCR = 0.0;
    double MIDX = 0.0, MIDY = 0.0;
};
ImageZone CALC_POLY_ZONE_IMAGE(const Model& m, int WX, int WY);

// Draws the section into the box (SX, SY, WX, WY): outline, first core
// polyline (dashed; filled cream on screen when `fill_rebar_polyline`),
// steel polygons, openings, bars, the centre (SEC_CX, SEC_CY as stored:
// the caller refreshes them) and the axes "X" and "Y" turned by `angle`
// degrees. A section without outline and steel is drawn at the box centre.
void PRINT_DESIGN_SECTION(Canvas& canvas, const Model& m, double angle, int SX, int SY, int WX, int WY,
                          bool fill_rebar_polyline = false);

namespace colors {
inline constexpr Color kCream{255, 251, 240};
}  // namespace colors

}  // namespace nuv
