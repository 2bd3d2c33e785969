#pragma once
// The frame of the moment-curvature plots: the box with its titles, the
// scales from the curvature and moment ranges (moments up to the next
// multiple of 200), the grid with curvature labels at every quarter and
// moment labels at every eighth, the ticks and the axes.

#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "reports/plot_frame.h"

namespace nuv {

// Draws the frame for curvatures 0..PHImax and moments 0..Mmax rounded up,
// with `title` and `corner` (the text above the plot area's right end).
// Nothing but the frame and kNoCurveMessage when the ranges cannot be
// scaled or a point is not finite: then no area.
std::optional<plot::PlotArea> draw_m_phi_frame(Canvas& canvas, const std::string& title, const std::string& corner,
                                               double PHImax, double Mmax,
                                               const std::vector<plot::CurvePoint>& points);

}  // namespace nuv
