/*
 * Supplies the vector and affine-transform arithmetic for placing DXF entities, and cuts arcs and
 * ellipses into chords. An entity's own coordinate system and a block reference's placement are
 * both built as transforms, which after() chains into one. Curves share dxf_arc_chords as the rule
 * for how finely to cut. The point makers leave out an end point that the caller already has or
 * that would repeat the start.
 */
#include "exchange/dxf_geometry.h"

#include <cmath>

namespace nuv {

namespace {

constexpr double kPi = 3.14159265358979323846;

// x - sin x without the cancellation of small x.
double sine_gap(double x) {
    // The first three terms of the series x^3/6 - x^5/120 + x^7/5040, factored.
    if (x < 0.1) {
        const double x2 = x * x;
        return x * x2 / 6 * (1 - x2 / 20 * (1 - x2 / 42));
    }
    return x - std::sin(x);
}

// Cosine and sine of an angle in degrees, exact at the multiples of 90
// degrees so that a block turned a right angle lands on whole numbers.
void cos_sin_degrees(double degrees, double& c, double& s) {
    const double turns = std::fmod(degrees, 360.0);
    const double quarter = turns / 90.0;
    if (quarter == std::floor(quarter)) {
        // The remainder keeps the sign of a negative angle, so 4 is added before the second
        // modulo: -90 degrees gives quarter -1, q = 3, cosine 0 and sine -1.
        const int q = (static_cast<int>(quarter) % 4 + 4) % 4;
        const double cs[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        c = cs[q][0];
        s = cs[q][1];
        return;
    }
    const double radians = turns * kPi / 180.0;
    c = std::cos(radians);
    s = std::sin(radians);
}

DxfPoint scaled(const DxfPoint& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
DxfPoint plus(const DxfPoint& a, const DxfPoint& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

}  // namespace

DxfPoint DxfTransform::linear(const DxfPoint& v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

DxfPoint DxfTransform::apply(const DxfPoint& p) const { return plus(linear(p), t); }

// The result applies `inner` first and this transform second; swapping the two gives a different
// placement.
DxfTransform DxfTransform::after(const DxfTransform& inner) const {
    DxfTransform r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * inner.m[0][j] + m[i][1] * inner.m[1][j] + m[i][2] * inner.m[2][j];
    r.t = apply(inner.t);
    return r;
}

DxfPoint cross(const DxfPoint& a, const DxfPoint& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double dot(const DxfPoint& a, const DxfPoint& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

double length(const DxfPoint& a) { return std::sqrt(dot(a, a)); }

bool dxf_ocs(const DxfPoint& normal, DxfTransform& ocs) {
    ocs = DxfTransform{};
    const double n = length(normal);
    if (!(n > 0) || !std::isfinite(n)) return false;
    const DxfPoint z = scaled(normal, 1 / n);
    if (z.x == 0 && z.y == 0 && z.z > 0) return true;  // the world system itself, exactly
    // The arbitrary axis algorithm of the DXF reference.
    const double limit = 1.0 / 64;
    // Near the world z axis the cross product with z would almost vanish, so y is used instead. A
    // normal of (0, 0, -1) gives x = (-1, 0, 0) and y = (0, 1, 0): the point (5, 2) lands at (-5,
    // 2).
    DxfPoint x = std::fabs(z.x) < limit && std::fabs(z.y) < limit ? cross({0, 1, 0}, z) : cross({0, 0, 1}, z);
    x = scaled(x, 1 / length(x));
    DxfPoint y = cross(z, x);
    y = scaled(y, 1 / length(y));
    const DxfPoint axes[3] = {x, y, z};
    for (int j = 0; j < 3; ++j) {
        ocs.m[0][j] = axes[j].x;
        ocs.m[1][j] = axes[j].y;
        ocs.m[2][j] = axes[j].z;
    }
    return true;
}

DxfTransform dxf_insert_transform(const DxfPoint& base, const DxfPoint& scale, double degrees,
                                  const DxfPoint& offset, const DxfPoint& insert, const DxfTransform& ocs) {
    double c = 1, s = 0;
    cos_sin_degrees(degrees, c, s);
    // In the reference's OCS: p -> R (S (p - base) + offset) + insert.
    DxfTransform local;
    local.m[0][0] = c * scale.x;
    local.m[0][1] = -s * scale.y;
    local.m[1][0] = s * scale.x;
    local.m[1][1] = c * scale.y;
    local.m[2][2] = scale.z;
    // The array offset is rotated but not scaled. With base (1, 0), scale 2, 90 degrees, no offset
    // and insert (10, 0), the point (3, 0) goes to (0, 4) and then to (10, 4).
    const DxfPoint moved = plus(local.linear(scaled(base, -1)), {c * offset.x - s * offset.y, s * offset.x + c * offset.y, offset.z});
    local.t = plus(moved, insert);
    return ocs.after(local);
}

int dxf_arc_chords(double sweep) {
    const double theta = std::fabs(sweep);
    if (!(theta > 0) || !std::isfinite(theta)) return 1;
    // The area between an arc and its chord is r^2/2 (x - sin x), so the radius cancels out. The
    // loop takes the first n whose chords lose under a thousandth of that area: 34 for a quarter
    // circle, 41 for a half, 82 for a full one.
    const double whole = sine_gap(theta);
    for (int n = 1; n < 1000; ++n)
        if (n * sine_gap(theta / n) < 1e-3 * whole) return n;
    return 1000;
}

void append_bulge_points(std::vector<DxfPoint>& out, const DxfPoint& p1, const DxfPoint& p2, double bulge) {
    const double dx = p2.x - p1.x, dy = p2.y - p1.y;
    const double chord = std::hypot(dx, dy);
    // Below this the arc's rise is under a hundred-millionth of its chord.
    if (!(std::fabs(bulge) > 1e-8) || !(chord > 0) || !std::isfinite(bulge)) return;
    const double sweep = 4 * std::atan(bulge);
    // The centre lies off the chord's midpoint, to the left for a positive
    // sweep below a half circle.
    const double h = chord / 2 / std::tan(sweep / 2);
    const double cx = (p1.x + p2.x) / 2 - h * dy / chord;
    const double cy = (p1.y + p2.y) / 2 + h * dx / chord;
    const double rx = p1.x - cx, ry = p1.y - cy;
    const int n = dxf_arc_chords(sweep);
    // Starts at 1 and stops before n, because the caller pushes p1 and p2 itself.
    for (int k = 1; k < n; ++k) {
        const double a = sweep * k / n;
        const double c = std::cos(a), s = std::sin(a);
        const double z = p1.z + (p2.z - p1.z) * k / n;
        out.push_back({cx + c * rx - s * ry, cy + s * rx + c * ry, z});
    }
}

std::vector<DxfPoint> dxf_ellipse_points(const DxfPoint& centre, const DxfPoint& major, const DxfPoint& minor,
                                         int n) {
    std::vector<DxfPoint> points;
    // k stops before n, so the start point is not repeated. The axes need not be perpendicular.
    for (int k = 0; k < n; ++k) {
        const double a = 2 * kPi * k / n;
        points.push_back(plus(centre, plus(scaled(major, std::cos(a)), scaled(minor, std::sin(a)))));
    }
    return points;
}

}  // namespace nuv
