/*
 * Draws points, lines and polygons into a colour and a depth buffer. Each primitive is first
 * checked for vertices that cannot be placed, then tested or clipped against the six planes in
 * clip coordinates, and only then divided by w and mapped to pixels. Every pixel ends in fragment,
 * which checks the picture's bounds and, when the depth test is on, keeps the nearer of the old
 * and new pixel.
 */
#include "view/gl_raster.h"

#include <algorithm>
#include <cmath>

namespace nuv::raster {

namespace {

// A vertex mapped to the window: x, y in pixels with y upwards, z the depth.
struct Fragment {
    double x, y, z;
    std::array<double, 3> color;
};

// Works on clip coordinates, before the division by w, where a straight edge is still linear in t.
Vertex lerp(const Vertex& a, const Vertex& b, double t) {
    Vertex v;
    for (int i = 0; i < 4; ++i) v.clip[i] = a.clip[i] + t * (b.clip[i] - a.clip[i]);
    for (int i = 0; i < 3; ++i) v.color[i] = a.color[i] + t * (b.color[i] - a.color[i]);
    return v;
}

// Signed distance to clip plane p (0..5: x ≥ −w, x ≤ w, y ≥ −w, ...),
// inside when ≥ 0.
double plane_distance(const Vertex& v, int p) {
    // Planes come in pairs for each axis: p = 3 takes y and gives w - y.
    const double c = v.clip[p / 2];
    return p % 2 == 0 ? v.clip[3] + c : v.clip[3] - c;
}

// A vertex the library could not place (not a number, infinite) drops its primitive.
bool finite(const Vertex& v) {
    for (const double c : v.clip)
        if (!std::isfinite(c)) return false;
    // A zero w would make to_window divide by zero.
    return v.clip[3] != 0.0;
}

// Also rejects a negative w: w + x and w - x cannot both be at least zero then.
bool inside_volume(const Vertex& v) {
    for (int p = 0; p < 6; ++p)
        if (plane_distance(v, p) < 0.0) return false;
    return true;
}

Fragment to_window(const Target& t, const Vertex& v) {
    const double w = v.clip[3];
    return {(v.clip[0] / w + 1.0) * 0.5 * t.color.width, (v.clip[1] / w + 1.0) * 0.5 * t.color.height,
            (v.clip[2] / w + 1.0) * 0.5, v.color};
}

std::uint32_t packed(const std::array<double, 3>& c) {
    auto byte = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    return rgb(byte(c[0]), byte(c[1]), byte(c[2]));
}

// One pixel; column i and row j counted from the bottom left as the library does.
void fragment(Target& t, int i, int j, double z, const std::array<double, 3>& color) {
    if (i < 0 || j < 0 || i >= t.color.width || j >= t.color.height) return;
    const int row = t.color.height - 1 - j;
    // Bound even when the depth test is off, so the buffer needs an entry for every pixel.
    float& stored = t.depth[static_cast<std::size_t>(row) * t.color.width + i];
    const float depth = static_cast<float>(std::clamp(z, 0.0, 1.0));
    if (t.depth_test) {
        // An equal depth leaves the earlier pixel, and the negated test also refuses a depth that
        // is not a number.
        if (!(depth < stored)) return;
        stored = depth;
    }
    t.color.at(i, row) = packed(color);
}

// The first of `count` pixels centred on c.
int span_start(double c, int count) { return static_cast<int>(std::floor(c - (count - 1) / 2.0)); }

}  // namespace

// A size of 0.3 still gives 1 pixel, and 100 gives 64.
int whole_pixels(float size) { return std::max(1, static_cast<int>(std::lround(std::min(size, kLargestSize)))); }

void draw_point(Target& target, const Vertex& v, float size) {
    if (!finite(v) || !inside_volume(v)) return;
    const Fragment f = to_window(target, v);
    const int n = whole_pixels(size);
    // Three pixels centred on 10.5 start at 9, and two centred on 10.0 also start at 9.
    const int i0 = span_start(f.x, n), j0 = span_start(f.y, n);
    for (int j = j0; j < j0 + n; ++j)
        for (int i = i0; i < i0 + n; ++i) fragment(target, i, j, f.z, f.color);
}

void draw_line(Target& target, const Vertex& a, const Vertex& b, float width) {
    if (!finite(a) || !finite(b)) return;
    // Liang-Barsky against the six planes in clip coordinates.
    double t0 = 0.0, t1 = 1.0;
    for (int p = 0; p < 6; ++p) {
        const double da = plane_distance(a, p), db = plane_distance(b, p);
        if (da < 0.0 && db < 0.0) return;
        // The share of the way from a to b where the plane is crossed: da = -1 and db = 3 give
        // 0.25. db is not negative here, so the divisor is not zero.
        if (da < 0.0) t0 = std::max(t0, da / (da - db));
        if (db < 0.0) t1 = std::min(t1, da / (da - db));
    }
    if (t0 > t1) return;
    const Fragment f0 = to_window(target, lerp(a, b, t0));
    const Fragment f1 = to_window(target, lerp(a, b, t1));
    const double dx = f1.x - f0.x, dy = f1.y - f0.y;
    // Stepping along the longer direction leaves no gaps; a tie goes to x.
    const bool x_major = std::fabs(dx) >= std::fabs(dy);
    const double major0 = x_major ? f0.x : f0.y, major1 = x_major ? f1.x : f1.y;
    const double length = major1 - major0;
    if (length == 0.0) return;
    const int n = whole_pixels(width);
    // Every pixel whose centre the line passes along its major axis, the
    // last end excluded so joined segments do not draw their joint twice.
    const double lo = std::min(major0, major1), hi = std::max(major0, major1);
    for (int k = static_cast<int>(std::ceil(lo - 0.5)); k + 0.5 < hi; ++k) {
        // Measured from the end at f0, so colour and depth run the right way when the line goes
        // from right to left.
        const double t = (k + 0.5 - major0) / length;
        const double minor = x_major ? f0.y + t * dy : f0.x + t * dx;
        const double z = f0.z + t * (f1.z - f0.z);
        std::array<double, 3> c{};
        for (int i = 0; i < 3; ++i) c[i] = f0.color[i] + t * (f1.color[i] - f0.color[i]);
        const int m0 = span_start(minor, n);
        for (int m = m0; m < m0 + n; ++m) x_major ? fragment(target, k, m, z, c) : fragment(target, m, k, z, c);
    }
}

namespace {

void draw_triangle(Target& target, const Fragment& a, const Fragment& b, const Fragment& c) {
    // Twice the signed area; its sign depends on the order of the corners.
    const double area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (area == 0.0) return;
    const int i0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int i1 = std::min(target.color.width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int j0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int j1 = std::min(target.color.height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    auto edge = [](const Fragment& p, const Fragment& q, double x, double y) {
        return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
    };
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i) {
            const double x = i + 0.5, y = j + 0.5;
            // Dividing by the signed area makes the weights positive inside for either order of
            // corners, and they add up to 1.
            const double wa = edge(b, c, x, y) / area, wb = edge(c, a, x, y) / area, wc = edge(a, b, x, y) / area;
            if (wa < 0.0 || wb < 0.0 || wc < 0.0) continue;
            std::array<double, 3> col{};
            for (int k = 0; k < 3; ++k) col[k] = wa * a.color[k] + wb * b.color[k] + wc * c.color[k];
            fragment(target, i, j, wa * a.z + wb * b.z + wc * c.z, col);
        }
}

}  // namespace

void draw_polygon(Target& target, const std::vector<Vertex>& polygon) {
    for (const Vertex& v : polygon)
        if (!finite(v)) return;
    // Sutherland-Hodgman against the six planes in clip coordinates.
    std::vector<Vertex> poly = polygon;
    for (int p = 0; p < 6 && !poly.empty(); ++p) {
        std::vector<Vertex> kept;
        for (std::size_t k = 0; k < poly.size(); ++k) {
            const Vertex& s = poly[k];
            const Vertex& e = poly[(k + 1) % poly.size()];
            const double ds = plane_distance(s, p), de = plane_distance(e, p);
            if (ds >= 0.0) kept.push_back(s);
            // An edge that crosses the plane adds its crossing point: ds = 3 and de = -1 give t =
            // 0.75.
            if ((ds >= 0.0) != (de >= 0.0)) kept.push_back(lerp(s, e, ds / (ds - de)));
        }
        poly = std::move(kept);
    }
    if (poly.size() < 3) return;
    const Fragment first = to_window(target, poly[0]);
    // A quad with one corner cut off has five corners and gives three triangles, all sharing
    // poly[0].
    for (std::size_t k = 1; k + 1 < poly.size(); ++k)
        draw_triangle(target, first, to_window(target, poly[k]), to_window(target, poly[k + 1]));
}

}  // namespace nuv::raster
