// Drawing a shape sketch: the polygon fitted into the canvas with room for
// the dimension lines around it.

#include <algorithm>
#include <cmath>

#include "builders/shape_sketch.h"
#include "common/format.h"

namespace nuv {

namespace {

constexpr int kMargin = 28;  // room for the outer dimension lines and letters
constexpr Color kDimColor{0, 0, 160};
constexpr Color kExtensionColor{150, 150, 200};

// Maps model coordinates to pixels with one scale for both directions, so shapes keep their
// proportions; the fit looks at the shape's vertices and not at core or bars.
class SketchFrame {
public:
    SketchFrame(const Canvas& c, const ShapeSketch& s) : width_(c.width()), height_(c.height()) {
        // Reversed infinities let the first point set all four bounds; a shape without vertices
        // takes the origin below, or the middle would come out as NaN.
        double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
        auto take = [&](double x, double y) {
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        };
        for (int i = 0; i < s.shape.NPOINT; ++i) take(s.shape.PT[i].X, s.shape.PT[i].Y);
        if (s.kind == SketchKind::Opening || s.shape.NPOINT == 0) take(0.0, 0.0);  // the axes show
        const double room_x = std::max(1, width_ - 2 * kMargin);
        const double room_y = std::max(1, height_ - 2 * kMargin);
        // The tighter direction wins: an 800 by 1000 shape on a 200 by 256 canvas has 144 by 200
        // pixels of room, giving min(0.18, 0.2) = 0.18. The 1e-9 keeps a shape without extent from
        // dividing by zero.
        scale_ = std::min(room_x / std::max(x1 - x0, 1e-9), room_y / std::max(y1 - y0, 1e-9));
        mid_x_ = (x0 + x1) / 2;
        mid_y_ = (y0 + y1) / 2;
    }

    Point at(double x, double y) const {
        // y is subtracted because the canvas counts downwards; with a scale of 0.18 on a 200 by
        // 256 canvas and the shape centred on the origin, (400, 500) lands on pixel (172, 38).
        return {static_cast<int>(round_half_even(width_ / 2.0 + (x - mid_x_) * scale_)),
                static_cast<int>(round_half_even(height_ / 2.0 - (y - mid_y_) * scale_))};
    }
    Point at(const TPOS& p) const { return at(p.X, p.Y); }
    double scale() const { return scale_; }

private:
    int width_, height_;
    double scale_ = 1.0, mid_x_ = 0.0, mid_y_ = 0.0;
};

std::vector<Point> screen_points(const SketchFrame& f, const TPOLYSHAPE& poly) {
    std::vector<Point> pts;
    // Stops at NPOINT so that the spare element is not drawn as a vertex.
    for (int i = 0; i < poly.NPOINT; ++i) pts.push_back(f.at(poly.PT[i]));
    return pts;
}

Point ref_point(const SketchFrame& f, const ShapeSketch& s, int ref) {
    // An index the shape does not have falls back to the origin instead of reading past the
    // vertices.
    if (ref == kSketchOrigin || ref < 0 || ref >= s.shape.NPOINT) return f.at(0.0, 0.0);
    return f.at(s.shape.PT[ref]);
}

// The level across the measured axis at which the line runs.
int line_level(const SketchFrame& f, const ShapeSketch& s, const SketchDimension& d, int a, int b) {
    if (d.at != kSketchAuto) {
        const Point p = ref_point(f, s, d.at);
        return (d.horizontal ? p.y : p.x) + d.offset;
    }
    // Smaller pixel values lie left or up: ends at 40 and 60 give 28 for offset -12, 72 for 12 and
    // 50 for 0.
    if (d.offset < 0) return std::min(a, b) + d.offset;
    if (d.offset > 0) return std::max(a, b) + d.offset;
    return (a + b) / 2;
}

void line(Canvas& c, Point a, Point b) {
    c.move_to(a.x, a.y);
    c.line_to(b.x, b.y);
}

void draw_dimension(Canvas& c, const SketchFrame& f, const ShapeSketch& s, const SketchDimension& d) {
    const Point p = ref_point(f, s, d.from);
    const Point q = ref_point(f, s, d.to);
    Point a, b;
    if (d.horizontal) {
        const int y = line_level(f, s, d, p.y, q.y);
        a = {p.x, y};
        b = {q.x, y};
    } else {
        const int x = line_level(f, s, d, p.x, q.x);
        a = {x, p.y};
        b = {x, q.y};
    }
    c.set_pen({kExtensionColor, 1, PenStyle::Dot});
    if (a.x != p.x || a.y != p.y) line(c, p, a);
    if (b.x != q.x || b.y != q.y) line(c, q, b);
    c.set_pen({kDimColor, 1});
    line(c, a, b);
    for (const Point& e : {a, b}) line(c, {e.x - 3, e.y + 3}, {e.x + 4, e.y - 4});  // end ticks

    const TextExtent ext = c.text_extent(d.letter);
    const int mid_x = (a.x + b.x) / 2, mid_y = (a.y + b.y) / 2;
    // A letter 8 pixels wide needs a line of at least 14; a shorter line, such as a thin web's,
    // has the letter beside it.
    if (d.horizontal && std::abs(b.x - a.x) < ext.width + 6)  // too short to carry it: beside the right end
        c.text_out(std::max(a.x, b.x) + 4, mid_y - ext.height / 2, d.letter);
    else if (d.horizontal)
        c.text_out(mid_x - ext.width / 2, d.offset > 0 ? mid_y + 2 : mid_y - ext.height - 1, d.letter);
    else
        c.text_out(d.offset < 0 ? mid_x - ext.width - 3 : mid_x + 4, mid_y - ext.height / 2, d.letter);
}

}  // namespace

void draw_shape_sketch(Canvas& c, const ShapeSketch& s) {
    c.set_pen({colors::kWhite});
    c.set_brush({colors::kWhite});
    c.rectangle(0, 0, c.width(), c.height());
    const SketchFrame f(c, s);

    if (s.kind == SketchKind::Opening) {  // the model frame's axes
        const Point o = f.at(0.0, 0.0);
        c.set_pen({colors::kGrey, 1, PenStyle::Dash});
        line(c, {0, o.y}, {c.width(), o.y});
        line(c, {o.x, 0}, {o.x, c.height()});
    }
    switch (s.kind) {
    case SketchKind::Concrete:
        c.set_pen({colors::kBlack, 2});
        c.set_brush({{215, 215, 215}});
        break;
    case SketchKind::Steel:
        c.set_pen({{0, 0, 128}, 2});
        c.set_brush({{150, 200, 235}});
        break;
    case SketchKind::Opening:
        c.set_pen({colors::kRed, 2, PenStyle::Dash});
        c.set_brush({{190, 190, 190}, BrushStyle::DiagonalCross});
        break;
    }
    c.polygon(screen_points(f, s.shape));

    if (s.core.NPOINT > 0) {
        c.set_pen({colors::kGrey, 1, PenStyle::Dash});
        // The clear brush leaves the concrete's fill visible inside the core line.
        c.set_brush({colors::kWhite, BrushStyle::Clear});
        c.polygon(screen_points(f, s.core));
    }
    c.set_pen({colors::kRed});
    c.set_brush({colors::kRed});
    for (const TBAR& bar : s.bars) {
        const Point p = f.at(bar.X, bar.Y);
        // A fixed mark of 5 by 5 pixels, whatever the bar's diameter or the scale.
        c.ellipse(p.x - 2, p.y - 2, p.x + 3, p.y + 3);
    }

    c.set_font({"Arial", 9, true, kDimColor});
    c.set_brush({colors::kWhite, BrushStyle::Clear});
    // Drawn last so that lines and letters lie over the shape.
    for (const SketchDimension& d : s.dims) draw_dimension(c, f, s, d);
}

}  // namespace nuv
