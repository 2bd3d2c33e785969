/*
 * Draws what surrounds a moment-curvature curve and returns the scales for drawing the curve
 * itself. The titles come before the check of the ranges, so they stay visible beside the message
 * when no area is returned.
 */
#include "reports/m_phi_frame.h"

#include <cmath>

#include "common/format.h"

namespace nuv {

std::optional<plot::PlotArea> draw_m_phi_frame(Canvas& canvas, const std::string& title, const std::string& corner,
                                               double PHImax, double Mmax,
                                               const std::vector<plot::CurvePoint>& points) {
    using namespace plot;
    const PlotBox box = screen_box(canvas);
    begin_plot(canvas, box, "Courier New");
    const int W = canvas.width(), H = canvas.height();
    plot_title(canvas, box, title);
    text_below_area(canvas, box, 5, "Curvature[1/m]");
    text_above_right(canvas, box, corner);
    vertical_title(canvas, box, 40, "Moment[kNm]");

    // A largest moment of 1250 gives 6.25, rounded up to 7, so the axis ends at 1400.
    const double Mtop = std::ceil(Mmax / 200.0) * 200.0;
    // A zero range makes its scale infinite and a NaN one stays NaN; usable() then turns both
    // away.
    const PlotArea area{box, 0.0, 0.0, (W - 2.0 * kMargin) / PHImax, (H - 2.0 * kMargin) / Mtop};
    if (!area.usable() || !all_finite(points)) {
        draw_no_curve(canvas, box);
        return std::nullopt;
    }

    // Eighths of the ranges: with Mtop 1400 the moment lines are 175 apart. Curvature lines take
    // every second eighth.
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
    return area;
}

}  // namespace nuv
