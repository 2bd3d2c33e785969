#pragma once
// Stress-strain diagrams of a material entry, drawn from the entry's own
// numbers: concrete as a parabola to (eps_0, fc) and a plateau to eps_cu;
// steel elastic to (eps_0, fy) with eps_0 = fy / Es and plastic beyond, its
// design level fy1 = fy x RF dashed.

#include "model/records.h"
#include "platform/canvas.h"

namespace nuv {

void draw_concrete_diagram(Canvas& canvas, const TMAT& mat);
void draw_steel_diagram(Canvas& canvas, const TMAT& mat);

}  // namespace nuv
