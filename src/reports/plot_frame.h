#pragma once
// Pieces shared by the curve plots: the white box with its plot area 80
// pixels in from every side, the value-to-pixel mapping, grid ticks, the
// zero axes, the curve and the load-combination circles. A printed plot is
// the same drawing moved into a box on the page with its distances scaled.

#include <functional>
#include <string>
#include <vector>

#include "model/model.h"
#include "platform/canvas.h"
#include "reports/curve_plots.h"

namespace nuv::plot {

inline constexpr int kMargin = 80;
inline constexpr int kFontSize = 8;
inline constexpr const char* kNoCurveMessage = "No curve to plot.";

// A computed position rounded to a pixel (halves to even), kept within a
// range every drawing surface accepts.
int px(double position);

// Where a plot goes and how its screen distances scale: `scale` for the
// margins, the vertical title's gap and the circles; `offset_scale` for the
// title position, the label gaps and the ticks.
struct PlotBox {
    int left = 0, top = 0, width = 0, height = 0;
    int scale = 1;
    int offset_scale = 1;

    int margin() const { return kMargin * scale; }
    int offset(int screen_pixels) const { return screen_pixels * offset_scale; }
    // The plot area's edges.
    int area_left() const { return left + margin(); }
    int area_right() const { return left + width - margin(); }
    int area_top() const { return top + margin(); }
    int area_bottom() const { return top + height - margin(); }
};

// The whole canvas at screen distances.
PlotBox screen_box(const Canvas& canvas);

// Maps values (u, v) into the plot area of a box: u0 sits on the left
// edge, v0 on the bottom edge.
struct PlotArea {
    PlotBox box;
    double u0 = 0.0, v0 = 0.0;
    double sx = 0.0, sy = 0.0;  // pixels per unit

    double x(double u) const { return box.area_left() + (u - u0) * sx; }
    double y(double v) const { return box.area_bottom() - (v - v0) * sy; }
    // The position `du` units right of the left edge, `dv` above the bottom.
    double x_step(double du) const { return box.area_left() + du * sx; }
    double y_step(double dv) const { return box.area_bottom() - dv * sy; }
    // False when a range was empty or not finite: nothing may be placed.
    bool usable() const;
};

// Black-outlined white box, the font at size 8 (its name kept when
// `font_name` is empty) and a clear brush for the texts.
void begin_plot(Canvas& canvas, const PlotBox& box, const std::string& font_name);

// Text centred on x with its top at y.
void text_centred_at(Canvas& canvas, double x, double top, const std::string& text);
// Text ending at x, centred vertically on y.
void text_right_of_centre(Canvas& canvas, double right, double y, const std::string& text);
// The plot title at the box's title offset.
void plot_title(Canvas& canvas, const PlotBox& box, const std::string& text);
// The text centred under the plot area, its top one text height below it
// plus `gap` screen pixels.
void text_below_area(Canvas& canvas, const PlotBox& box, int gap, const std::string& text);
// The text above the plot area, ending at its right edge.
void text_above_right(Canvas& canvas, const PlotBox& box, const std::string& text);
// The vertical axis title, turned 90 degrees, centred on the box's middle
// height, `gap` screen pixels (scaled) plus its height left of the plot area.
void vertical_title(Canvas& canvas, const PlotBox& box, int gap, const std::string& text);

// Grey dotted grid pen with a solid white brush.
void grid_style(Canvas& canvas);
void vertical_grid_line(Canvas& canvas, const PlotArea& area, double x);
void horizontal_grid_line(Canvas& canvas, const PlotArea& area, double y);

// Blue ticks at every fifth of the grid steps du and dv (41 per axis):
// pointing left from the vertical line at x_line, down from the horizontal
// line at y_line.
void draw_ticks(Canvas& canvas, const PlotArea& area, double du, double dv, double x_line, double y_line);
// Black solid axes through x_line and y_line across the plot area.
void draw_axes(Canvas& canvas, const PlotArea& area, double x_line, double y_line);

struct CurvePoint {
    double u = 0.0, v = 0.0;
};
// Red polyline through the points in order, with the given pen width; the
// pen width goes back to 1 afterwards.
void draw_curve(Canvas& canvas, const PlotArea& area, const std::vector<CurvePoint>& points, int pen_width);

// A circle of radius 4 (scaled) around a point, with a clear brush; a point
// that is not finite is left out.
void draw_load_circle(Canvas& canvas, const PlotArea& area, CurvePoint point, const Color& color);

// The combinations marked by the check boxes, placed by `place`: every one
// in grey, then the critical one (when a check named one of the list) in
// blue.
void draw_load_combinations(Canvas& canvas, const LoadMarks& loads, const PlotArea& area,
                            const std::function<CurvePoint(const TFORCE&)>& place);

// "<name> [HK-COP-2013]" or "<name> [BS-8110]" by DESIGN_CODE.
std::string curve_title(const std::string& name, int design_code);

// The message shown in place of a curve that cannot be scaled, centred in
// the box.
void draw_no_curve(Canvas& canvas, const PlotBox& box);

// True when every value is a finite number.
bool all_finite(const std::vector<CurvePoint>& points);

}  // namespace nuv::plot
