/*
 * Supplies the steps the curve plots are assembled from: box, titles, grid, ticks, axes, curve and
 * load circles. A PlotArea carries the box with the origin and scales that turn values into
 * positions, and px makes those into whole pixels. The steps pass pen, brush and font on through
 * the canvas, so their order matters: begin_plot comes first, grid_style before the grid lines.
 */
#include "reports/plot_frame.h"

#include <algorithm>
#include <cmath>

#include "common/format.h"

namespace nuv::plot {

namespace {
// Far outside any picture, yet safe for every drawing surface.
constexpr long long kPixelLimit = 1 << 24;
}  // namespace

// The clamp to 16777216 either way comes before the cast, since converting a double or long long
// beyond the range of int would not give a usable position.
int px(double position) {
    return static_cast<int>(std::clamp(round_half_even(position), -kPixelLimit, kPixelLimit));
}

PlotBox screen_box(const Canvas& canvas) { return {0, 0, canvas.width(), canvas.height()}; }

// Has to be asked before drawing with the scales: ranges that are empty, zero or NaN show up here
// as a scale that is infinite, NaN or not above zero.
bool PlotArea::usable() const {
    return std::isfinite(sx) && std::isfinite(sy) && sx > 0.0 && sy > 0.0 && std::isfinite(u0) &&
           std::isfinite(v0);
}

// Fills the box white, which wipes what was there, then leaves a clear brush for the titles. An
// empty font name keeps the canvas's font and changes only its size.
void begin_plot(Canvas& canvas, const PlotBox& box, const std::string& font_name) {
    canvas.set_pen(Pen{colors::kBlack});
    canvas.set_brush(Brush{colors::kWhite, BrushStyle::Solid});
    canvas.rectangle(box.left, box.top, box.left + box.width, box.top + box.height);
    Font font = canvas.font();
    if (!font_name.empty()) font.name = font_name;
    font.size = kFontSize;
    canvas.set_font(font);
    canvas.set_brush(Brush{colors::kWhite, BrushStyle::Clear});
}

}  // namespace nuv::plot

namespace nuv {

// Puts the caller's font and brush back afterwards, so it can be used between other drawing steps.
void DRAW_ROTATED_TEXT(Canvas& canvas, const std::string& text, int X, int Y, double angle, int size) {
    const Font kept = canvas.font();
    const Brush kept_brush = canvas.brush();
    Font font = kept;
    font.size = size;
    canvas.set_font(font);
    canvas.set_brush(Brush{kept_brush.color, BrushStyle::Clear});
    canvas.rotated_text_out(X, Y, angle, text);
    canvas.set_brush(kept_brush);
    canvas.set_font(kept);
}

}  // namespace nuv

namespace nuv::plot {

void text_centred_at(Canvas& canvas, double x, double top, const std::string& text) {
    const TextExtent e = canvas.text_extent(text);
    canvas.text_out(px(x - e.width / 2.0), px(top), text);
}

// Ends the text at `right` and centres it on y: with right 35, y 100 and an extent of 20 x 12 it
// starts at (15, 94).
void text_right_of_centre(Canvas& canvas, double right, double y, const std::string& text) {
    const TextExtent e = canvas.text_extent(text);
    canvas.text_out(px(right - e.width), px(y - e.height / 2.0), text);
}

void plot_title(Canvas& canvas, const PlotBox& box, const std::string& text) {
    canvas.text_out(box.left + box.offset(10), box.top + box.offset(10), text);
}

// Starts one text height plus the gap below the area, which leaves a free row for the grid labels.
void text_below_area(Canvas& canvas, const PlotBox& box, int gap, const std::string& text) {
    text_centred_at(canvas, box.left + box.width / 2.0,
                    box.area_bottom() + canvas.text_extent(text).height + box.offset(gap), text);
}

void text_above_right(Canvas& canvas, const PlotBox& box, const std::string& text) {
    const TextExtent e = canvas.text_extent(text);
    canvas.text_out(box.area_right() - e.width, box.area_top() - e.height - box.offset(5), text);
}

// The text reads upwards, so it starts half its length below the middle of the box: height 400 and
// length 60 give y 230 from the top. The gap is multiplied by box.scale here, not passed through
// box.offset as in the other titles.
void vertical_title(Canvas& canvas, const PlotBox& box, int gap, const std::string& text) {
    const TextExtent e = canvas.text_extent(text);
    DRAW_ROTATED_TEXT(canvas, text, box.area_left() - e.height - gap * box.scale,
                      px(box.top + box.height / 2.0 + e.width / 2.0), 90.0, kFontSize);
}

// Sets the pen for the grid lines, which do not set one themselves.
void grid_style(Canvas& canvas) {
    canvas.set_pen(Pen{colors::kGrey, 1, PenStyle::Dot});
    canvas.set_brush(Brush{colors::kWhite, BrushStyle::Solid});
}

void vertical_grid_line(Canvas& canvas, const PlotArea& area, double x) {
    canvas.move_to(px(x), area.box.area_top());
    canvas.line_to(px(x), area.box.area_bottom());
}

void horizontal_grid_line(Canvas& canvas, const PlotArea& area, double y) {
    canvas.move_to(area.box.area_left(), px(y));
    canvas.line_to(area.box.area_right(), px(y));
}

// du and dv are the grid steps, and ticks start at the area's origin, not at zero. With u0 = -1000
// and du = 250 they run every 50 up to 1000, ending with the eighth grid step.
void draw_ticks(Canvas& canvas, const PlotArea& area, double du, double dv, double x_line, double y_line) {
    canvas.set_pen(Pen{colors::kBlue});
    constexpr int kTicks = 40;  // fifths of 8 grid steps
    const int length = area.box.offset(5);
    for (int k = 0; k <= kTicks; ++k) {
        const int y = px(area.y(area.v0 + k * dv / 5.0));
        canvas.move_to(px(x_line), y);
        canvas.line_to(px(x_line) - length, y);
    }
    for (int k = 0; k <= kTicks; ++k) {
        const int x = px(area.x(area.u0 + k * du / 5.0));
        canvas.move_to(x, px(y_line));
        canvas.line_to(x, px(y_line) + length);
    }
}

// x_line and y_line are pixel positions, so the axes can cross inside the area, as in the
// moment-moment plot, or lie on its edges.
void draw_axes(Canvas& canvas, const PlotArea& area, double x_line, double y_line) {
    canvas.set_pen(Pen{colors::kBlack});
    canvas.move_to(area.box.area_left(), px(y_line));
    canvas.line_to(area.box.area_right(), px(y_line));
    canvas.move_to(px(x_line), area.box.area_top());
    canvas.line_to(px(x_line), area.box.area_bottom());
}

// Joins the points in the order given and does not close the line; a single point only moves the
// pen. Callers check all_finite first.
void draw_curve(Canvas& canvas, const PlotArea& area, const std::vector<CurvePoint>& points, int pen_width) {
    canvas.set_pen(Pen{colors::kRed, pen_width});
    for (size_t i = 0; i < points.size(); ++i) {
        const int x = px(area.x(points[i].u));
        const int y = px(area.y(points[i].v));
        if (i == 0)
            canvas.move_to(x, y);
        else
            canvas.line_to(x, y);
    }
    // Back to width 1, so a thick curve does not thicken what is drawn next with this pen.
    canvas.set_pen(Pen{colors::kRed, 1});
}

void draw_load_circle(Canvas& canvas, const PlotArea& area, CurvePoint point, const Color& color) {
    // Skips only this load, unlike a curve, where one bad point stops the whole plot.
    if (!std::isfinite(point.u) || !std::isfinite(point.v)) return;
    canvas.set_pen(Pen{color});
    // A clear brush leaves the curve and grid visible inside the circle.
    canvas.set_brush(Brush{canvas.brush().color, BrushStyle::Clear});
    const int x = px(area.x(point.u));
    const int y = px(area.y(point.v));
    const int r = 4 * area.box.scale;
    canvas.ellipse(x - r, y - r, x + r, y + r);
}

// `place` picks the two values of a load that match the plot's axes, so one routine serves plots
// with different axes.
void draw_load_combinations(Canvas& canvas, const LoadMarks& loads, const PlotArea& area,
                            const std::function<CurvePoint(const TFORCE&)>& place) {
    // Loads count from 1, entry 0 being a placeholder. An empty list gives -1, and then neither
    // branch draws.
    const int count = static_cast<int>(loads.FORCE.size()) - 1;
    if (loads.shown.all)
        for (int i = 1; i <= count; ++i) draw_load_circle(canvas, area, place(loads.FORCE[i]), colors::kGrey);
    // Drawn last, so that the blue circle lies over the grey one at the same place.
    if (loads.shown.critical && loads.CRIT_COMB >= 1 && loads.CRIT_COMB <= count)
        draw_load_circle(canvas, area, place(loads.FORCE[loads.CRIT_COMB]), colors::kBlue);
}

// Any code other than 1 is labelled HK-COP-2013.
std::string curve_title(const std::string& name, int design_code) {
    return name + (design_code == 1 ? " [BS-8110]" : " [HK-COP-2013]");
}

// Sets its own pen and brush, and centres the message in the box rather than in the plot area,
// which may have no usable scale.
void draw_no_curve(Canvas& canvas, const PlotBox& box) {
    canvas.set_pen(Pen{colors::kBlack});
    canvas.set_brush(Brush{colors::kWhite, BrushStyle::Clear});
    const TextExtent e = canvas.text_extent(kNoCurveMessage);
    canvas.text_out(px(box.left + (box.width - e.width) / 2.0), px(box.top + (box.height - e.height) / 2.0),
                    kNoCurveMessage);
}

// True for an empty list, so a curve without points has to be caught by PlotArea::usable().
bool all_finite(const std::vector<CurvePoint>& points) {
    return std::all_of(points.begin(), points.end(),
                       [](const CurvePoint& p) { return std::isfinite(p.u) && std::isfinite(p.v); });
}

}  // namespace nuv::plot

namespace nuv {

// Copies the loads, so the marks do not change when the section is edited later.
LoadMarks load_marks(const SectionData& m, const std::optional<MemberCheckOutcome>& check, LoadCombMarks shown) {
    LoadMarks marks;
    marks.shown = shown;
    // The smaller of the stated number and the entries present: NFORCE 12 with a list of 9,
    // placeholder included, gives 8.
    const int count = std::max(std::min(m.NFORCE, static_cast<int>(m.FORCE.size()) - 1), 0);
    marks.FORCE.assign(m.FORCE.begin(), m.FORCE.begin() + 1 + count);
    // Without a check result this is 0, which draw_load_combinations takes as no critical load.
    marks.CRIT_COMB = check ? check->CRIT_COMB : 0;
    return marks;
}

}  // namespace nuv
