#pragma once
// The names and units of the PMM view's three axes, written beside the
// ends of the reference frame's axes as the camera shows them.

#include "platform/canvas.h"
#include "reports/pmm_drawing.h"

namespace nuv {

inline constexpr const char* kPmmAxisNames[3] = {"Mx (kN\u00B7m)", "My (kN\u00B7m)", "P (kN)"};

// Each label sits just beyond the end of its axis, away from the origin,
// and kept inside the canvas; an axis seen end on or too short to tell (a
// view zoomed far out, a surface not yet run) is left unnamed.
void draw_pmm_axis_labels(Canvas& canvas, const PmmScene& scene, const PmmCamera& camera,
                          const PmmDrawSettings& settings);

}  // namespace nuv
