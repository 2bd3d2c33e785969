// The logotype: "NUV-SEC" in outlined serif capitals. Glyphs are closed
// outlines in units of the cap height (x to the right, y down from the
// cap line); the round letters are strokes of sampled arcs.

#include <cmath>
#include <vector>

#include "common/format.h"
#include "reports/page_frame.h"

namespace nuv {

namespace {

struct Unit {
    double x, y;
};
using Outline = std::vector<Unit>;

struct Glyph {
    double width;
    std::vector<Outline> outlines;
};

constexpr double kPi = 3.14159265358979323846;
constexpr double kStroke = 0.14;  // stroke width of the arcs

// Samples an elliptic arc from a0 to a1 (radians, y up as in geometry).
Outline arc(double cx, double cy, double rx, double ry, double a0, double a1, int steps) {
    Outline points;
    for (int i = 0; i <= steps; ++i) {
        const double a = a0 + (a1 - a0) * i / steps;
        points.push_back({cx + rx * std::cos(a), cy - ry * std::sin(a)});
    }
    return points;
}

// The outline of a stroke along a centre line: one side forward, the other
// back.
Outline stroke(const Outline& centre, double half) {
    Outline left, right;
    for (size_t i = 0; i < centre.size(); ++i) {
        const Unit a = centre[i == 0 ? 0 : i - 1];
        const Unit b = centre[i + 1 < centre.size() ? i + 1 : i];
        const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
        const double nx = -dy / length * half, ny = dx / length * half;
        left.push_back({centre[i].x + nx, centre[i].y + ny});
        right.push_back({centre[i].x - nx, centre[i].y - ny});
    }
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

Outline joined(Outline a, const Outline& b) {
    a.insert(a.end(), b.begin() + 1, b.end());
    return a;
}

std::vector<Glyph> glyphs() {
    const double h = kStroke / 2.0;
    const Glyph N{0.9,
                  {{{0, 0},    {0.3, 0},     {0.68, 0.72}, {0.68, 0.08}, {0.58, 0.08}, {0.58, 0}, {0.9, 0},
                    {0.9, 0.08}, {0.8, 0.08}, {0.8, 1},     {0.7, 1},     {0.22, 0.14}, {0.22, 0.92}, {0.32, 0.92},
                    {0.32, 1},  {0, 1},       {0, 0.92},    {0.1, 0.92},  {0.1, 0.08},  {0, 0.08}}}};
    const Glyph U{0.9,
                  {{{0, 0},      {0.34, 0},    {0.34, 0.08}, {0.24, 0.08}, {0.24, 0.78}, {0.3, 0.86},
                    {0.6, 0.86}, {0.66, 0.78}, {0.66, 0.08}, {0.56, 0.08}, {0.56, 0},    {0.9, 0},
                    {0.9, 0.08}, {0.8, 0.08},  {0.8, 0.8},   {0.68, 0.96}, {0.56, 1},    {0.34, 1},
                    {0.22, 0.96}, {0.1, 0.8},  {0.1, 0.08},  {0, 0.08}}}};
    const Glyph V{0.92,
                  {{{0, 0},
                    {0.36, 0},
                    {0.36, 0.08},
                    {0.26, 0.08},
                    {0.47, 0.78},
                    {0.68, 0.08},
                    {0.58, 0.08},
                    {0.58, 0},
                    {0.92, 0},
                    {0.92, 0.08},
                    {0.82, 0.08},
                    {0.53, 1},
                    {0.41, 1},
                    {0.12, 0.08},
                    {0, 0.08}}}};
    const Glyph hyphen{0.6, {{{0.08, 0.5}, {0.52, 0.5}, {0.52, 0.6}, {0.08, 0.6}}}};
    // S: the upper bowl from the upper right over the top to the middle, the
    // lower bowl from the middle round the right to the lower left.
    const Outline s_centre = joined(arc(0.44, 0.28, 0.3, 0.21, kPi / 6, kPi * 3 / 2, 12),
                                    arc(0.44, 0.71, 0.32, 0.22, kPi / 2, -kPi * 5 / 6, 12));
    const Glyph S{0.86, {stroke(s_centre, h), {{0.72, 0}, {0.8, 0}, {0.8, 0.26}, {0.72, 0.26}}}};
    const Glyph E{0.82,
                  {{{0, 0},      {0.8, 0},     {0.8, 0.26},  {0.72, 0.26}, {0.68, 0.1},  {0.3, 0.1},
                    {0.3, 0.45}, {0.52, 0.45}, {0.56, 0.36}, {0.62, 0.36}, {0.62, 0.64}, {0.56, 0.64},
                    {0.52, 0.55}, {0.3, 0.55}, {0.3, 0.9},   {0.7, 0.9},   {0.74, 0.72}, {0.82, 0.72},
                    {0.82, 1},   {0, 1},       {0, 0.92},    {0.1, 0.92},  {0.1, 0.08},  {0, 0.08}}}};
    const Glyph C{0.86,
                  {stroke(arc(0.47, 0.5, 0.4, 0.5 - h, kPi / 4, kPi * 7 / 4, 16), h),
                   {{0.72, 0}, {0.8, 0}, {0.8, 0.26}, {0.72, 0.26}}}};
    return {N, U, V, hyphen, S, E, C};
}

}  // namespace

void PRINT_PROGRAM_LOGO(Canvas& canvas) {
    constexpr int kLeft = 525, kRight = 2199, kTop = 509, kBottom = 772;
    constexpr double kGap = 0.06;  // between letters, in cap heights
    const std::vector<Glyph> letters = glyphs();
    double advance = -kGap;
    for (const Glyph& g : letters) advance += g.width + kGap;
    const double height = kBottom - kTop;
    const double scale = std::min(height, (kRight - kLeft) / advance);
    const double left = kLeft + ((kRight - kLeft) - advance * scale) / 2.0;
    const double top = kTop + (height - scale) / 2.0;

    double x0 = 0.0;
    for (const Glyph& g : letters) {
        for (const Outline& outline : g.outlines) {
            const auto at = [&](const Unit& u) {
                return Point{static_cast<int>(round_half_even(left + (x0 + u.x) * scale)),
                             static_cast<int>(round_half_even(top + u.y * scale))};
            };
            const Point first = at(outline.front());
            canvas.move_to(first.x, first.y);
            for (size_t i = 1; i < outline.size(); ++i) {
                const Point p = at(outline[i]);
                canvas.line_to(p.x, p.y);
            }
            canvas.line_to(first.x, first.y);
        }
        x0 += g.width + kGap;
    }
}

}  // namespace nuv
