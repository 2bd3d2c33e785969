/*
 * Draws a moment-curvature curve with its idealisation, marks and key. The points are collected
 * first because the axis ranges come from them; the frame drawn with those ranges returns the plot
 * area that turns curve values into pixels, which all later steps need. What is drawn later lies
 * over what came before: idealisation, curve, marks, then key.
 */
#include "reports/failure_curve_plot.h"

#include <algorithm>
#include <cmath>

#include "common/format.h"
#include "reports/m_phi_frame.h"
#include "reports/plot_frame.h"

namespace nuv {

namespace {

using namespace plot;

// A labelled mark: a square of half-side 4 around the point, its label
// above right.
void mark(Canvas& canvas, const PlotArea& area, CurvePoint p, const Color& color, const std::string& label) {
    // A value that is not finite has no place on the picture, so the point gets neither square nor
    // label.
    if (!std::isfinite(p.u) || !std::isfinite(p.v)) return;
    const int x = px(area.x(p.u)), y = px(area.y(p.v));
    canvas.set_pen(Pen{color, 2});
    // The clear brush leaves the curve visible inside the square.
    canvas.set_brush(Brush{colors::kWhite, BrushStyle::Clear});
    canvas.rectangle(x - 4, y - 4, x + 5, y + 5);
    canvas.set_pen(Pen{});
    // The label's own height is subtracted so that a larger font moves the text up, not down over
    // the square.
    canvas.text_out(x + 6, y - 6 - canvas.text_extent(label).height, label);
}

// Two dashed segments: from the origin up to (phi_y, Mn), then level at Mn to phi_u. It reads
// values that count only when the idealisation is valid, which the caller tests.
void idealisation(Canvas& canvas, const PlotArea& area, const BilinearIdealisation& b) {
    canvas.set_pen(Pen{colors::kBlue, 1, PenStyle::Dash});
    canvas.move_to(px(area.x(0.0)), px(area.y(0.0)));
    canvas.line_to(px(area.x(b.phi_y)), px(area.y(b.Mn)));
    canvas.line_to(px(area.x(b.phi_u)), px(area.y(b.Mn)));
    canvas.set_pen(Pen{});
}

// Y' and Y are listed under the same conditions as their marks, while the limit line is always
// there.
void key(Canvas& canvas, const PlotArea& area, const FailureCurve& c) {
    std::vector<std::string> lines;
    if (c.first_yield.found) lines.push_back("Y' first yield");
    if (c.ideal.valid) lines.push_back("Y  Mn " + format_fixed(c.ideal.Mn, 1) + ", phi_y " + format_sci(c.ideal.phi_y, 3));
    lines.push_back("U  " + limit_event_text(c.event));
    if (c.ideal.valid) lines.push_back("mu_phi = " + format_fixed(c.ideal.ductility, 2));
    int y = area.box.area_top() + 4;
    for (const std::string& line : lines) {
        canvas.text_out(area.box.area_left() + 8, y, line);
        y += canvas.text_extent(line).height;
    }
}

}  // namespace

void draw_failure_curve_plot(Canvas& canvas, const FailureCurve& c) {
    std::vector<CurvePoint> points;
    for (const StrainState& p : c.points) points.push_back({p.phi, p.M});

    double Mmax = 0.0;
    for (const CurvePoint& p : points) Mmax = std::max(Mmax, p.v);
    // The level part of the idealisation counts towards the range too, so that it fits the frame
    // even if it lies above the curve's points.
    if (c.ideal.valid) Mmax = std::max(Mmax, c.ideal.Mn);
    // The last point is taken as the largest curvature, so the points must come in ascending order
    // of phi.
    const double PHImax = points.empty() ? 0.0 : points.back().u;
    // Adding 0.0 turns a negative zero into a plain one, which could otherwise print as "-0".
    const std::string corner = "Angle = " + format_fixed(c.settings.direction.angle_deg + 0.0, 0) + ", P = " +
                               format_fixed(c.settings.axial_force + 0.0, 0) + " kN";
    const std::optional<PlotArea> frame =
        draw_m_phi_frame(canvas, "M-Phi Curve to Failure", corner, PHImax, Mmax, points);
    if (!frame) return;
    const PlotArea& area = *frame;
    if (c.ideal.valid) idealisation(canvas, area, c.ideal);
    draw_curve(canvas, area, points, 2);
    if (c.first_yield.found) mark(canvas, area, {c.first_yield.state.phi, c.first_yield.state.M}, colors::kGreen, "Y'");
    if (c.ideal.valid) mark(canvas, area, {c.ideal.phi_y, c.ideal.Mn}, colors::kBlue, "Y");
    mark(canvas, area, points.back(), colors::kBlack, "U");
    key(canvas, area, c);
}

}  // namespace nuv
