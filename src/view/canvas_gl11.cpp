/*
 * Turns immediate-mode drawing calls into pen, brush and shape calls on a canvas. Each vertex is
 * taken through the matrices to clip coordinates, divided by w and held in pending_ until its
 * primitive has enough vertices; draw_pending then draws it at once and the list starts again.
 * State calls that mean nothing for flat shapes only pass through rules_, which also sees every
 * begin, end and vertex.
 */
#include "view/canvas_gl11.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "view/gl_raster.h"

namespace nuv {

namespace {

// Values outside 0..1 are limited first; 0.5 gives 127.5, which rounds to 128.
int colour_byte(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

// Far outside any picture, yet safe for every drawing surface.
constexpr double kPixelLimit = 1 << 24;

bool inside_view(double x, double y, double z) {
    return std::fabs(x) <= 1.0 && std::fabs(y) <= 1.0 && std::fabs(z) <= 1.0;
}

}  // namespace

void CanvasGl11::clear_color(float r, float g, float b, float) {
    rules_.outside("clear colour");
    clear_color_ = {colour_byte(r), colour_byte(g), colour_byte(b)};
}

// Shapes take one colour each: that of their first vertex.
void CanvasGl11::smooth_shading() { rules_.outside("shade model"); }

void CanvasGl11::clear_depth(double) { rules_.outside("clear depth"); }

// Shapes are drawn in order; there is no depth to test.
void CanvasGl11::depth_test_less() { rules_.outside("depth test"); }

void CanvasGl11::perspective_hint_nicest() { rules_.outside("hint"); }

void CanvasGl11::clear(bool color, bool) {
    rules_.outside("clear");
    if (!color) return;
    canvas_.set_pen({clear_color_});
    canvas_.set_brush({clear_color_, BrushStyle::Solid});
    // Clearing is one more shape: a filled rectangle over the whole canvas, hiding what was drawn
    // before.
    canvas_.rectangle(0, 0, canvas_.width(), canvas_.height());
}

void CanvasGl11::color3f(float r, float g, float b) { color_ = {colour_byte(r), colour_byte(g), colour_byte(b)}; }

void CanvasGl11::color3ub(unsigned char r, unsigned char g, unsigned char b) { color_ = {r, g, b}; }

void CanvasGl11::begin(Primitive primitive) {
    rules_.begin(primitive);
    pending_.clear();
    dropped_ = false;
}

void CanvasGl11::end() {
    rules_.end();
    pending_.clear();  // an incomplete primitive is dropped
}

void CanvasGl11::vertex3f(float x, float y, float z) {
    rules_.inside("vertex");
    const gl::Vector4 c = to_clip(x, y, z);
    // With w at or below zero the point is not in front of the eye, and the division would fail or
    // mirror it.
    const bool placed = std::all_of(c.begin(), c.end(), [](double v) { return std::isfinite(v); }) && c[3] > 0.0;
    dropped_ |= !placed;
    // A vertex that cannot be placed still takes a slot, so that the vertices after it stay
    // grouped in the right primitives.
    pending_.push_back(placed ? Device{c[0] / c[3], c[1] / c[3], c[2] / c[3]} : Device{0.0, 0.0, 0.0});
    const std::size_t needed = rules_.primitive() == Primitive::Points  ? 1
                               : rules_.primitive() == Primitive::Lines ? 2
                                                                         : 4;
    if (pending_.size() < needed) return;
    if (!dropped_) {
        canvas_.set_pen({color_, raster::whole_pixels(line_width_)});
        canvas_.set_brush({color_, BrushStyle::Solid});
        draw_pending();
    }
    pending_.clear();
    dropped_ = false;
}

void CanvasGl11::draw_pending() {
    switch (rules_.primitive()) {
        case Primitive::Points: {
            const Device& d = pending_[0];
            if (!inside_view(d.x, d.y, d.z)) return;
            const Point p = to_canvas(d);
            const int n = raster::whole_pixels(point_size_);
            // Replaces the pen vertex3f set, whose line width would otherwise apply to the outline
            // of the square.
            canvas_.set_pen({color_});
            // For n = 5 the square runs from p.x - 2 to p.x + 3.
            canvas_.rectangle(p.x - n / 2, p.y - n / 2, p.x - n / 2 + n, p.y - n / 2 + n);
            return;
        }
        case Primitive::Lines: {
            // The part of the segment inside the view box (Liang-Barsky).
            const Device a = pending_[0], b = pending_[1];
            const std::array<double, 3> from{a.x, a.y, a.z}, delta{b.x - a.x, b.y - a.y, b.z - a.z};
            double t0 = 0.0, t1 = 1.0;
            for (int axis = 0; axis < 3; ++axis) {
                for (const double side : {-1.0, 1.0}) {
                    // Inside this face means p * t <= q. From x = -2 to x = 2, the face at -1
                    // gives p = -4, q = -1 and t0 = 0.25, and the face at 1 gives p = 4, q = 3 and
                    // t1 = 0.75.
                    const double p = side * delta[axis], q = 1.0 - side * from[axis];
                    if (p == 0.0) {
                        // The segment runs parallel to the face; beyond it, no part can be inside.
                        if (q < 0.0) return;
                    } else if (p < 0.0) {
                        t0 = std::max(t0, q / p);
                    } else {
                        t1 = std::min(t1, q / p);
                    }
                }
            }
            if (t0 > t1) return;
            auto at = [&](double t) { return Device{a.x + t * delta[0], a.y + t * delta[1], a.z + t * delta[2]}; };
            const Point p0 = to_canvas(at(t0)), p1 = to_canvas(at(t1));
            canvas_.move_to(p0.x, p0.y);
            canvas_.line_to(p1.x, p1.y);
            return;
        }
        case Primitive::Quads: {
            std::vector<Point> corners;
            for (const Device& d : pending_) corners.push_back(to_canvas(d));
            canvas_.polygon(corners);
            return;
        }
    }
}

Point CanvasGl11::to_canvas(const Device& d) const {
    // Limited before rounding, because a far-off corner could exceed the range of int.
    auto pixel = [](double v) { return static_cast<int>(std::lround(std::clamp(v, -kPixelLimit, kPixelLimit))); };
    // y is turned over: 1 at the top of the view becomes row 0.
    return {pixel((d.x + 1.0) * 0.5 * canvas_.width()), pixel((1.0 - d.y) * 0.5 * canvas_.height())};
}

// Every shape is on the canvas already.
void CanvasGl11::swap_buffers() { rules_.outside("swap buffers"); }

}  // namespace nuv
