#pragma once
// The plot of a moment-curvature run to failure: the curve, its equal-area
// idealisation dashed, and marks at first yield (Y'), the idealised yield
// point (Y, at φy and Mn) and the ultimate point (U), with a key naming the
// limit and the ductility.

#include "analysis/failure_curve.h"
#include "platform/canvas.h"

namespace nuv {

void draw_failure_curve_plot(Canvas& canvas, const FailureCurve& curve);

}  // namespace nuv
