#pragma once
// Pieces shared by the curve plots: the white picture with its plot area
// 80 pixels in from every side, the value-to-pixel mapping, grid ticks,
// the zero axes, the curve and the load-combination circles.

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

// Maps values (u, v) into the plot area of a W x H picture: u0 sits on the
// left edge, v0 on the bottom edge.
struct PlotArea {
    int W = 0, H = 0;
    double u0 = 0.0, v0 = 0.0;
    double sx = 0.0, sy = 0.0;  // pixels per unit

    double x(double u) const { return kMargin + (u - u0) * sx; }
    double y(double v) const { return (H - kMargin) - (v - v0) * sy; }
    // False when a range was empty or not finite: nothing may be placed.
    bool usable() const;
};

// Black-outlined white picture, the font at size 8 (its name kept when
// `font_name` is empty) and a clear brush for the texts.
void begin_plot(Canvas& canvas, const std::string& font_name);

// Text turned anticlockwise by `degrees` at the given size on a transparent
// background; the canvas font is restored afterwards.
void draw_rotated_text(Canvas& canvas, int x, int y, double degrees, int size, const std::string& text);

// Text centred on x with its top at y.
void text_centred_at(Canvas& canvas, double x, double top, const std::string& text);
// Text ending at x, centred vertically on y.
void text_right_of_centre(Canvas& canvas, double right, double y, const std::string& text);
// The text above the plot area, ending at its right edge.
void text_above_right(Canvas& canvas, const std::string& text);
// The vertical axis title, turned 90 degrees, centred on the picture's
// middle height, `gap` pixels plus its height left of the plot area.
void vertical_title(Canvas& canvas, int gap, const std::string& text);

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

// A circle of radius 4 around a point, with a clear brush; a point that is
// not finite is left out.
void draw_load_circle(Canvas& canvas, const PlotArea& area, CurvePoint point, const Color& color);

// The combinations marked by the check boxes, placed by `place`: every one
// in grey, then the critical one (when a check named one of the list) in
// blue.
void draw_load_combinations(Canvas& canvas, const LoadMarks& loads, const PlotArea& area,
                            const std::function<CurvePoint(const TFORCE&)>& place);

// "<name> [HK-COP-2013]" or "<name> [BS-8110]" by DESIGN_CODE.
std::string curve_title(const std::string& name, int design_code);

// The message shown in place of a curve that cannot be scaled.
void draw_no_curve(Canvas& canvas);

// True when every value is a finite number.
bool all_finite(const std::vector<CurvePoint>& points);

}  // namespace nuv::plot
