#include <algorithm>
#include <cmath>

#include "common/format.h"
#include "reports/curve_plots.h"
#include "reports/plot_frame.h"

namespace nuv {

namespace {

// The half range of one moment axis: the largest magnitude rounded up to
// 500 kN·m.
double half_range(const std::vector<double>& values) {
    if (values.empty()) return NAN;
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    return std::ceil(std::max(std::fabs(*lo), std::fabs(*hi)) / 500.0) * 500.0;
}

// Both moments at one scale, so a circle stays a circle: the scale that fits
// the longer range, and the plot area narrowed to the other range, centred
// in the box. The whole box, and no usable scale, when a range is empty,
// zero or not finite.
plot::PlotArea equal_scale_area(const plot::PlotBox& box, double Bx, double By) {
    const double room = 2.0 * box.margin();
    const double s = Bx > 0.0 && By > 0.0
                         ? std::min((box.width - room) / (2.0 * Bx), (box.height - room) / (2.0 * By))
                         : NAN;
    if (!std::isfinite(s) || !(s > 0.0)) return {box, -Bx, -By, s, s};
    const int wide = plot::px(2.0 * Bx * s), high = plot::px(2.0 * By * s);
    const int left_over = box.width - static_cast<int>(room) - wide;
    const int top_over = box.height - static_cast<int>(room) - high;
    plot::PlotBox narrowed = box;
    narrowed.left += left_over / 2;
    narrowed.top += top_over / 2;
    narrowed.width -= left_over;
    narrowed.height -= top_over;
    return {narrowed, -Bx, -By, s, s};
}

void draw_mm_plot(Canvas& canvas, const plot::PlotBox& box, const MmCurve& curve, const LoadMarks& loads,
                  int DESIGN_CODE) {
    using namespace plot;
    const std::vector<double>& MM_MX = curve.MM_MX;
    const std::vector<double>& MM_MY = curve.MM_MY;
    const double axial_force = curve.AXIAL_FORCE;
    std::vector<CurvePoint> points;
    for (size_t i = 0; i < std::min(MM_MX.size(), MM_MY.size()); ++i) points.push_back({MM_MX[i], MM_MY[i]});

    const double Bx = half_range(MM_MX), By = half_range(MM_MY);
    const PlotArea area = equal_scale_area(box, Bx, By);
    begin_plot(canvas, box, "");
    plot_title(canvas, box, curve_title("Myy-Mzz Curve", DESIGN_CODE));
    text_below_area(canvas, area.box, 0, "Moment Myy[kNm]");
    text_above_right(canvas, area.box, "Axial Load = " + format_fixed(axial_force, 2) + " kN");
    vertical_title(canvas, area.box, 20, "Moment Mzz[kNm]");
    if (!area.usable() || !all_finite(points)) {
        draw_no_curve(canvas, box);
        return;
    }

    const double dX = 2.0 * Bx / 8.0, dY = 2.0 * By / 8.0;
    const double x0 = area.x(0.0), y0 = area.y(0.0);
    grid_style(canvas);
    for (int i = 0; i <= 8; ++i) {
        const double x = area.x_step(i * dX);
        vertical_grid_line(canvas, area, x);
        text_centred_at(canvas, x, y0 + box.offset(5), format_fixed(-Bx + i * dX, 0));
    }
    for (int i = 0; i <= 8; ++i) {
        const double y = area.y_step(i * dY);
        horizontal_grid_line(canvas, area, y);
        text_right_of_centre(canvas, x0, y, format_fixed(-By + i * dY, 0) + "  ");
    }
    draw_ticks(canvas, area, dX, dY, x0, y0);
    draw_axes(canvas, area, x0, y0);
    draw_curve(canvas, area, points, 1);
    draw_load_combinations(canvas, loads, area, [](const TFORCE& f) { return CurvePoint{f.MX, f.MY}; });
}

}  // namespace

void GEN_MM_CURVE_IMAGE(Canvas& canvas, const MmCurve& curve, const LoadMarks& loads, int DESIGN_CODE) {
    draw_mm_plot(canvas, plot::screen_box(canvas), curve, loads, DESIGN_CODE);
}

// The page keeps the screen's small offsets (title, label gaps, ticks).
void PRINT_MM_CURVE_IMAGE_PDF(Canvas& canvas, const MmCurve& curve, const LoadMarks& loads, int DESIGN_CODE, int SX,
                              int SY, int WX, int WY) {
    draw_mm_plot(canvas, {SX, SY, WX, WY, kPrintScale, 1}, curve, loads, DESIGN_CODE);
}

}  // namespace nuv
