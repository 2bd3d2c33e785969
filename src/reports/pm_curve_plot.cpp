/*
 * Draws a curve of axial force against moment into a box, either over the whole canvas or at a
 * place on a printed page. Both entry points end in one routine and differ in the box, its scales
 * and where the moment angle comes from. The curve's extremes are rounded outward to axis limits,
 * and these give the value-to-pixel mapping that later steps share. Grid, ticks, axes, curve and
 * load circles follow in that order, so the loads lie on top.
 */
#include <algorithm>
#include <cmath>

#include "common/format.h"
#include "reports/curve_plots.h"
#include "reports/plot_frame.h"

namespace nuv {

namespace {
constexpr double kDegree = 0.017453292519943295;
}  // namespace

// Projects the moment vector (MX, MY) on the direction 90 − SANG degrees from the MX axis and
// keeps the sign. With MX = 30 and MY = 40, M is 40 at SANG = 0 and 30 at SANG = 90. P changes
// sign to match the curve's axis.
PmLoadPoint pm_load_point(const TFORCE& force, double SANG) {
    const double c = std::cos((90.0 - SANG) * kDegree);
    const double s = std::sin((90.0 - SANG) * kDegree);
    const double R = std::sqrt(force.MX * force.MX + force.MY * force.MY);
    // Without the zero case a load with no moment would give 0/0, and its circle would be left out
    // as not finite.
    const double M = R == 0.0 ? 0.0 : (force.MX / R * c + force.MY / R * s) * R;
    return {M, -force.P};
}

namespace {

void draw_pm_plot(Canvas& canvas, const plot::PlotBox& box, const PmCurve& curve, double SANG, const LoadMarks& loads,
                  int DESIGN_CODE) {
    using namespace plot;
    const std::vector<double>& PM_P = curve.PM_P;
    const std::vector<double>& PM_M = curve.PM_M;
    std::vector<CurvePoint> points;
    // Entry 0 is skipped because the curve arrays are used from 1; empty arrays leave no points.
    for (size_t i = 1; i < std::min(PM_P.size(), PM_M.size()); ++i) points.push_back({PM_M[i], PM_P[i]});

    begin_plot(canvas, box, "Courier New");
    const double W = box.width, H = box.height;
    plot_title(canvas, box, curve_title("P-M Curve", DESIGN_CODE));
    text_below_area(canvas, box, 0, "Moment[kNm]");
    text_above_right(canvas, box, "Moment angle = " + format_fixed(SANG + 0.0, 0));
    vertical_title(canvas, box, 20, "Axial Force[kN]");

    // These stay NaN when there are no points, which makes the mapping below unusable and leads to
    // the message.
    double Pmax = NAN, Pmin = NAN, Mmin = NAN, Mmax = NAN;
    if (!points.empty()) {
        Pmax = Pmin = points[0].v;
        Mmax = Mmin = points[0].u;
        for (const CurvePoint& p : points) {
            Pmax = std::max(Pmax, p.v), Pmin = std::min(Pmin, p.v);
            Mmax = std::max(Mmax, p.u), Mmin = std::min(Mmin, p.u);
        }
    }
    // The moment axis is symmetric about zero. Moments from −320 to 740 give Mlim = 1000, and
    // forces from −850 to 4200 give −1000 to 5000, so the grid steps are 250 and 750.
    const double Mlim = std::ceil(std::max(std::fabs(Mmin), std::fabs(Mmax)) / 500.0) * 500.0;
    const double Ptop = std::ceil(Pmax / 1000.0) * 1000.0;
    const double Pbot = std::floor(Pmin / 1000.0) * 1000.0;
    const double room = 2.0 * box.margin();
    const PlotArea area{box, -Mlim, Pbot, (W - room) / (2.0 * Mlim), (H - room) / (Ptop - Pbot)};
    // The points need their own check: std::max and std::min pass over a NaN that comes after the
    // first point, so the limits can look sound.
    if (!area.usable() || !all_finite(points)) {
        draw_no_curve(canvas, box);
        canvas.set_brush(Brush{colors::kWhite, BrushStyle::Solid});
        return;
    }

    const double dM = 2.0 * Mlim / 8.0, dP = (Ptop - Pbot) / 8.0;
    const double x0 = area.x(0.0), y0 = area.y(0.0);
    grid_style(canvas);
    for (int i = 0; i <= 8; ++i) {
        const double x = area.x_step(i * dM);
        vertical_grid_line(canvas, area, x);
        text_centred_at(canvas, x, y0 + box.offset(5), format_fixed(-Mlim + i * dM, 0));
    }
    for (int i = 0; i <= 8; ++i) {
        const double y = area.y_step(i * dP);
        horizontal_grid_line(canvas, area, y);
        text_right_of_centre(canvas, x0 - box.offset(5), y, format_fixed(Pbot + i * dP, 0));
    }
    draw_ticks(canvas, area, dM, dP, x0, y0);
    draw_axes(canvas, area, x0, y0);
    draw_curve(canvas, area, points, 1);
    draw_load_combinations(canvas, loads, area, [SANG](const TFORCE& f) {
        const PmLoadPoint p = pm_load_point(f, SANG);
        return CurvePoint{p.M, p.P};
    });
    canvas.set_brush(Brush{colors::kWhite, BrushStyle::Solid});
}

}  // namespace

void GEN_PM_CURVE_IMAGE(Canvas& canvas, const PmCurve& curve, const LoadMarks& loads, int DESIGN_CODE) {
    draw_pm_plot(canvas, plot::screen_box(canvas), curve, curve.ANG, loads, DESIGN_CODE);
}

void PRINT_PM_CURVE_IMAGE_PDF(Canvas& canvas, const PmCurve& curve, const LoadMarks& loads, int DESIGN_CODE, int SX,
                              int SY, int WX, int WY, double SANG) {
    draw_pm_plot(canvas, {SX, SY, WX, WY, kPrintScale, kPrintScale}, curve, SANG, loads, DESIGN_CODE);
}

}  // namespace nuv
