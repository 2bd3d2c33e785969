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

}  // namespace

void GEN_MM_CURVE_IMAGE(Canvas& canvas, const MmCurve& curve, const LoadMarks& loads, int DESIGN_CODE) {
    using namespace plot;
    const std::vector<double>& MM_MX = curve.MM_MX;
    const std::vector<double>& MM_MY = curve.MM_MY;
    const double axial_force = curve.AXIAL_FORCE;
    std::vector<CurvePoint> points;
    for (size_t i = 0; i < std::min(MM_MX.size(), MM_MY.size()); ++i) points.push_back({MM_MX[i], MM_MY[i]});

    begin_plot(canvas, "");
    const int W = canvas.width(), H = canvas.height();
    canvas.text_out(10, 10, curve_title("Myy-Mzz Curve", DESIGN_CODE));
    text_centred_at(canvas, W / 2.0, H - kMargin + canvas.text_extent("Moment Myy[kNm]").height, "Moment Myy[kNm]");
    text_above_right(canvas, "Axial Load = " + format_fixed(axial_force, 2) + " kN");
    vertical_title(canvas, 20, "Moment Mzz[kNm]");

    const double Bx = half_range(MM_MX), By = half_range(MM_MY);
    const PlotArea area{W, H, -Bx, -By, (W - 2.0 * kMargin) / (2.0 * Bx), (H - 2.0 * kMargin) / (2.0 * By)};
    if (!area.usable() || !all_finite(points)) {
        draw_no_curve(canvas);
        return;
    }

    const double dX = 2.0 * Bx / 8.0, dY = 2.0 * By / 8.0;
    const double x0 = area.x(0.0), y0 = area.y(0.0);
    grid_style(canvas);
    for (int i = 0; i <= 8; ++i) {
        const double x = kMargin + i * dX * area.sx;
        vertical_grid_line(canvas, area, x);
        text_centred_at(canvas, x, y0 + 5, format_fixed(-Bx + i * dX, 0));
    }
    for (int i = 0; i <= 8; ++i) {
        const double y = (H - kMargin) - i * dY * area.sy;
        horizontal_grid_line(canvas, area, y);
        text_right_of_centre(canvas, x0, y, format_fixed(-By + i * dY, 0) + "  ");
    }
    draw_ticks(canvas, area, dX, dY, x0, y0);
    draw_axes(canvas, area, x0, y0);
    draw_curve(canvas, area, points, 1);
    draw_load_combinations(canvas, loads, area, [](const TFORCE& f) { return CurvePoint{f.MX, f.MY}; });
}

}  // namespace nuv
