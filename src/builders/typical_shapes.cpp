/*
 * Computes the vertices of the concrete outline and the core polyline for shapes 3 to 14, centred
 * on the origin and running counter-clockwise. Two public switches map each shape's own dimensions
 * onto a few shared generators, so a straight-webbed shape is its tapered relative called with
 * equal web widths. The straight-sided shapes have a separate core generator, while the round ones
 * call the same code again with radii reduced by d1. No state is kept and the dimensions are used
 * as given, so they must be consistent, and d1 small enough, before the call.
 */
#include "builders/typical_shapes.h"

#include <stdexcept>

namespace nuv {

namespace {

// I section of two flanges and a web; used with T for the web by shape 3.
Points general_i(double D, double Wt, double Wb, double Tt, double Tb, double tt, double tb) {
    // The order starts at the bottom left corner. The web edge joins tb / 2 on top of the bottom
    // flange to tt / 2 under the top flange, so with D 1000 and Tt 200 the upper web corners sit
    // at y = 300.
    return {{-Wb / 2, -D / 2},      {Wb / 2, -D / 2},      {Wb / 2, -D / 2 + Tb},
            {tb / 2, -D / 2 + Tb},  {tt / 2, D / 2 - Tt},  {Wt / 2, D / 2 - Tt},
            {Wt / 2, D / 2},        {-Wt / 2, D / 2},      {-Wt / 2, D / 2 - Tt},
            {-tt / 2, D / 2 - Tt},  {-tb / 2, -D / 2 + Tb}, {-Wb / 2, -D / 2 + Tb}};
}

// Each corner moves by d1 along x and along y, and the web corners move into the flange: with D
// 1000, Tb 200, tb 300 and d1 40, (150, -300) becomes (110, -340). Thicknesses must exceed 2 * d1,
// or opposite core edges meet or cross.
Points general_i_core(double D, double Wt, double Wb, double Tt, double Tb, double tt, double tb,
                      double d1) {
    return {{-Wb / 2 + d1, -D / 2 + d1},      {Wb / 2 - d1, -D / 2 + d1},
            {Wb / 2 - d1, -D / 2 + Tb - d1},  {tb / 2 - d1, -D / 2 + Tb - d1},
            {tt / 2 - d1, D / 2 - Tt + d1},   {Wt / 2 - d1, D / 2 - Tt + d1},
            {Wt / 2 - d1, D / 2 - d1},        {-Wt / 2 + d1, D / 2 - d1},
            {-Wt / 2 + d1, D / 2 - Tt + d1},  {-tt / 2 + d1, D / 2 - Tt + d1},
            {-tb / 2 + d1, -D / 2 + Tb - d1}, {-Wb / 2 + d1, -D / 2 + Tb - d1}};
}

// T with the flange on top and a web tb wide at the foot and tt under the flange.
Points taper_t(double D, double W, double T, double tt, double tb) {
    return {{-tb / 2, -D / 2}, {tb / 2, -D / 2},     {tt / 2, D / 2 - T},   {W / 2, D / 2 - T},
            {W / 2, D / 2},    {-W / 2, D / 2},      {-W / 2, D / 2 - T},   {-tt / 2, D / 2 - T}};
}

// Same eight corners as taper_t, index for index; the flange core is T - 2 * d1 deep.
Points taper_t_core(double D, double W, double T, double tt, double tb, double d1) {
    return {{-tb / 2 + d1, -D / 2 + d1},    {tb / 2 - d1, -D / 2 + d1},
            {tt / 2 - d1, D / 2 - T + d1},  {W / 2 - d1, D / 2 - T + d1},
            {W / 2 - d1, D / 2 - d1},       {-W / 2 + d1, D / 2 - d1},
            {-W / 2 + d1, D / 2 - T + d1},  {-tt / 2 + d1, D / 2 - T + d1}};
}

// Angle with its leg T thick along the bottom and its upright tb thick at
// the foot and tt at the top.
Points taper_angle(double D, double W, double T, double tt, double tb) {
    // Only the inner face of the upright slopes; the outer face stays vertical at x = -W / 2.
    return {{-W / 2, -D / 2},          {W / 2, -D / 2},  {W / 2, -D / 2 + T},
            {-W / 2 + tb, -D / 2 + T}, {-W / 2 + tt, D / 2}, {-W / 2, D / 2}};
}

// With W 600, tb 200 and d1 40 the foot of the upright's core runs from x = -260 to -140, which is
// tb - 2 * d1 = 120 wide.
Points taper_angle_core(double D, double W, double T, double tt, double tb, double d1) {
    return {{-W / 2 + d1, -D / 2 + d1},          {W / 2 - d1, -D / 2 + d1},
            {W / 2 - d1, -D / 2 + T - d1},       {-W / 2 + tb - d1, -D / 2 + T - d1},
            {-W / 2 + tt - d1, D / 2 - d1},      {-W / 2 + d1, D / 2 - d1}};
}

// T is the thickness of both flanges and t that of the web on the left, so the channel opens to
// the right.
Points channel(double D, double W, double T, double t) {
    return {{-W / 2, -D / 2},         {W / 2, -D / 2},        {W / 2, -D / 2 + T},
            {-W / 2 + t, -D / 2 + T}, {-W / 2 + t, D / 2 - T}, {W / 2, D / 2 - T},
            {W / 2, D / 2},           {-W / 2, D / 2}};
}

// The inner corners move left into the web and away from mid-height into the flanges, which keeps
// d1 to both faces.
Points channel_core(double D, double W, double T, double t, double d1) {
    return {{-W / 2 + d1, -D / 2 + d1},         {W / 2 - d1, -D / 2 + d1},
            {W / 2 - d1, -D / 2 + T - d1},      {-W / 2 + t - d1, -D / 2 + T - d1},
            {-W / 2 + t - d1, D / 2 - T + d1},  {W / 2 - d1, D / 2 - T + d1},
            {W / 2 - d1, D / 2 - d1},           {-W / 2 + d1, D / 2 - d1}};
}

Points taper(double D, double Wt, double Wb) {
    // At mid-height the half width is (Wt + Wb) / 4, which equals Wb / 2 + m and Wt / 2 - m. With
    // Wt 600 and Wb 400, m is 50 and the side points lie at x = ±250.
    const double m = (Wt - Wb) / 4;
    return {{-Wb / 2, -D / 2}, {0, -D / 2}, {Wb / 2, -D / 2}, {Wb / 2 + m, 0},
            {Wt / 2, D / 2},   {0, D / 2},  {-Wt / 2, D / 2}, {-Wt / 2 + m, 0}};
}

Points taper_core(double D, double Wt, double Wb, double d1) {
    const double m = (Wt - Wb) / 4;
    return {{-Wb / 2 + d1, -D / 2 + d1}, {0, -D / 2 + d1},          {Wb / 2 - d1, -D / 2 + d1},
            {Wb / 2 + m - d1, 0},        {Wt / 2 - d1, D / 2 - d1}, {0, D / 2 - d1},
            {-Wt / 2 + d1, D / 2 - d1},  {-Wt / 2 + m + d1, 0}};
}

// Two half circles of radius r centred at (0, ∓e) joined by straight sides.
Points stadium(double r, double e) {
    constexpr int n = 12;
    Points pts;
    // The lower arc starts at (-r, -e) and passes through the bottom, so the right mid-side point
    // has to follow it to keep the order round the shape.
    append_arc(pts, 0, -e, r, r, 180.0, 180.0 / n, n);
    pts.push_back({r, 0});
    append_arc(pts, 0, e, r, r, 0.0, 180.0 / n, n);
    pts.push_back({-r, 0});
    return pts;
}

// Rounded rectangle: quarter ellipses of semi-axes a, b centred at
// (±cx, ±cy), with the mid-side points (0, ∓hy) and (±hx, 0) between them.
Points rounded_rectangle(double a, double b, double cx, double cy, double hx, double hy) {
    constexpr int n = 6;
    constexpr double step = 90.0 / n;
    Points pts;
    // The four start angles follow the corners from bottom left to top left; changing one without
    // its centre would make the outline cross itself.
    append_arc(pts, -cx, -cy, a, b, 180.0, step, n);
    pts.push_back({0, -hy});
    append_arc(pts, cx, -cy, a, b, 270.0, step, n);
    pts.push_back({hx, 0});
    append_arc(pts, cx, cy, a, b, 0.0, step, n);
    pts.push_back({0, hy});
    append_arc(pts, -cx, cy, a, b, 90.0, step, n);
    pts.push_back({-hx, 0});
    return pts;
}

}  // namespace

TPOLYSHAPE typical_shape_outline(int k, const TypicalDims& g) {
    switch (k) {
    case 3:  // the web takes the flange thickness
        return make_polygon(general_i(g.D, g.W, g.W, g.T, g.T, g.T, g.T));
    case 4:
        return make_polygon(taper_t(g.D, g.W, g.T, g.t, g.t));
    case 5:
        return make_polygon(channel(g.D, g.W, g.T, g.t));
    case 6:
        return make_polygon(taper_angle(g.D, g.W, g.T, g.t, g.t));
    case 7:
        return make_polygon(taper(g.D, g.Wt, g.Wb));
    case 8: {
        Points pts;
        // 24 steps of 15 degrees make the full turn.
        append_arc(pts, 0, 0, g.W / 2, g.D / 2, 0.0, 15.0, 24);
        return make_polygon(std::move(pts), 24);
    }
    case 9:
        return make_polygon(general_i(g.D, g.Wt, g.Wb, g.Tt, g.Tb, g.t, g.t));
    case 10:
        return make_polygon(taper_t(g.D, g.W, g.T, g.tt, g.tb));
    case 11:
        return make_polygon(taper_angle(g.D, g.W, g.T, g.tt, g.tb));
    case 12:
        return make_polygon(general_i(g.D, g.Wt, g.Wb, g.Tt, g.Tb, g.tt, g.tb));
    case 13:
        // With W 400 and D 1000, r is 200 and e is 300, so the top reaches y = 500 = D / 2. D must
        // be at least W, or e turns negative and the half circles swap places.
        return make_polygon(stadium(g.W / 2, g.D / 2 - g.W / 2));
    case 14:
        // w and d are the straight parts of the sides: with W 800 and w 400, a is 200 and cx is
        // 200, and cx + a meets the side at W / 2 = 400.
        return make_polygon(rounded_rectangle((g.W - g.w) / 2, (g.D - g.d) / 2, g.w / 2, g.d / 2,
                                            g.W / 2, g.D / 2));
    default:
        throw std::invalid_argument("typical_shape_outline: no shape " + std::to_string(k));
    }
}

TPOLYSHAPE typical_shape_core(int k, const TypicalDims& g, double d1) {
    switch (k) {
    case 3:
        return make_polygon(general_i_core(g.D, g.W, g.W, g.T, g.T, g.T, g.T, d1));
    case 4:
        return make_polygon(taper_t_core(g.D, g.W, g.T, g.t, g.t, d1));
    case 5:
        return make_polygon(channel_core(g.D, g.W, g.T, g.t, d1));
    case 6:
        return make_polygon(taper_angle_core(g.D, g.W, g.T, g.t, g.t, d1));
    case 7:
        return make_polygon(taper_core(g.D, g.Wt, g.Wb, d1));
    case 8: {
        Points pts;
        // Steps of 30 degrees give half the outline's divisions, so core and outline vertices do
        // not pair by index here.
        append_arc(pts, 0, 0, g.W / 2 - d1, g.D / 2 - d1, 0.0, 30.0, 12);
        return make_polygon(std::move(pts), 12);
    }
    case 9:
        return make_polygon(general_i_core(g.D, g.Wt, g.Wb, g.Tt, g.Tb, g.t, g.t, d1));
    case 10:
        return make_polygon(taper_t_core(g.D, g.W, g.T, g.tt, g.tb, d1));
    case 11:
        return make_polygon(taper_angle_core(g.D, g.W, g.T, g.tt, g.tb, d1));
    case 12:
        return make_polygon(general_i_core(g.D, g.Wt, g.Wb, g.Tt, g.Tb, g.tt, g.tb, d1));
    case 13:
        // Only the radius shrinks; e stays that of the outline, so the arcs remain concentric and
        // the core is d1 inside all round.
        return make_polygon(stadium(g.W / 2 - d1, g.D / 2 - g.W / 2));
    case 14:
        // The corner centres stay put while semi-axes and mid-side points both lose d1, so the
        // arcs still end flush with the sides.
        return make_polygon(rounded_rectangle((g.W - g.w) / 2 - d1, (g.D - g.d) / 2 - d1, g.w / 2,
                                            g.d / 2, g.W / 2 - d1, g.D / 2 - d1));
    default:
        throw std::invalid_argument("typical_shape_core: no shape " + std::to_string(k));
    }
}

}  // namespace nuv
