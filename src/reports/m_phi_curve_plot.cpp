#include <algorithm>
#include <cmath>

#include "common/format.h"
#include "reports/curve_plots.h"
#include "reports/plot_frame.h"

namespace nuv {

void GEN_M_fai_CURVE_IMAGE(Canvas& canvas, const MPhiCurve& curve) {
    using namespace plot;
    const std::vector<double>& MPHI_M = curve.MPHI_M;
    const std::vector<double>& MPHI_PHI = curve.MPHI_PHI;
    const double SANG = curve.direction_angle;
    const int last = std::min(static_cast<int>(MPHI_M.size()) - 1, static_cast<int>(MPHI_PHI.size()) - 1);
    std::vector<CurvePoint> points;
    for (int j = 0; j <= last; ++j) points.push_back({MPHI_PHI[j], MPHI_M[j]});

    const PlotBox box = screen_box(canvas);
    begin_plot(canvas, box, "Courier New");
    const int W = canvas.width(), H = canvas.height();
    plot_title(canvas, box, "M-Phi Curve");
    text_below_area(canvas, box, 5, "Curvature[1/m]");
    text_above_right(canvas, box, "Moment angle = " + format_fixed(SANG + 0.0, 0));
    vertical_title(canvas, box, 40, "Moment[kNm]");

    // The ranges leave out the origin, step 0.
    double Mmax = NAN, PHImax = NAN;
    for (int j = 1; j <= last; ++j) {
        Mmax = j == 1 ? MPHI_M[j] : std::max(Mmax, MPHI_M[j]);
        PHImax = j == 1 ? MPHI_PHI[j] : std::max(PHImax, MPHI_PHI[j]);
    }
    const double Mtop = std::ceil(Mmax / 200.0) * 200.0;
    const PlotArea area{box, 0.0, 0.0, (W - 2.0 * kMargin) / PHImax, (H - 2.0 * kMargin) / Mtop};
    if (!area.usable() || !all_finite(points)) {
        draw_no_curve(canvas, box);
        return;
    }

    const double gM = Mtop / 8.0, hP = PHImax / 8.0;
    grid_style(canvas);
    for (int j = 0; j <= 4; ++j) {
        const double x = kMargin + 2 * j * hP * area.sx;
        vertical_grid_line(canvas, area, x);
        text_centred_at(canvas, x, H - kMargin + 5, format_sci(2 * j * hP, 3));
    }
    for (int j = 0; j <= 8; ++j) {
        const double y = (H - kMargin) - j * gM * area.sy;
        horizontal_grid_line(canvas, area, y);
        text_right_of_centre(canvas, kMargin - 5, y, format_fixed(j * gM, 0));
    }
    draw_ticks(canvas, area, hP, gM, kMargin, H - kMargin);
    draw_axes(canvas, area, kMargin, H - kMargin);
    draw_curve(canvas, area, points, 2);
}

}  // namespace nuv
