/*
 * Lists the vertices of the steel shapes from their dimensions, with the middle of the overall
 * depth and width at the origin and the outer edge running anticlockwise. Hollow shapes are
 * written as one closed path that also goes round the hole. Dimensions are taken as given, so
 * limits on flanges and walls have to be checked by the caller. The order of the vertices matters
 * outside too, as the sketches refer to them by index. ROTATE_STEEL_SEC works later, on the
 * polygon already placed in the model.
 */
#include "builders/steel_shapes.h"

#include <stdexcept>

namespace nuv {

namespace {

// The inner levels are -D/2 + Tb and D/2 - Tt: D = 1000 with Tt = Tb = 40 puts them at -460 and
// 460. Tt + Tb below D keeps them in that order, or the web would run backwards.
Points i_section(double D, double Wt, double Wb, double Tt, double Tb, double t) {
    return {{-Wb / 2, -D / 2},    {Wb / 2, -D / 2},     {Wb / 2, -D / 2 + Tb},
            {t / 2, -D / 2 + Tb}, {t / 2, D / 2 - Tt},  {Wt / 2, D / 2 - Tt},
            {Wt / 2, D / 2},      {-Wt / 2, D / 2},     {-Wt / 2, D / 2 - Tt},
            {-t / 2, D / 2 - Tt}, {-t / 2, -D / 2 + Tb}, {-Wb / 2, -D / 2 + Tb}};
}

// One polygon along the outside, down the left side to the bottom wall,
// round the hole the other way and back along the same line.
Points hollow_rectangle(double D, double W, double T, double t) {
    // Vertices 4 and 9 are the same point. Going round the hole clockwise takes its area off: with
    // D = 700, W = 500 and walls of 50, 350000 - 400 * 600 = 110000 is left.
    return {{-W / 2, -D / 2},         {W / 2, -D / 2},         {W / 2, D / 2},
            {-W / 2, D / 2},          {-W / 2, -D / 2 + T},    {-W / 2 + t, -D / 2 + T},
            {-W / 2 + t, D / 2 - T},  {W / 2 - t, D / 2 - T},  {W / 2 - t, -D / 2 + T},
            {-W / 2, -D / 2 + T}};
}

// Outer circle anticlockwise from the leftmost point back to it, then the
// inner circle clockwise from its leftmost point back to it.
TPOLYSHAPE tube(double D, double T) {
    constexpr int n = 24;
    Points pts;
    append_arc(pts, 0, 0, D / 2, D / 2, 180.0, 15.0, n);
    append_arc(pts, 0, 0, D / 2 - T, D / 2 - T, 180.0, -15.0, n);
    // Each arc has n + 1 points, so 50 are counted, the repeated starts included: the step in from
    // point 24 to 25 and the closing edge from 49 to 0 are the same line and add no area.
    return make_polygon(std::move(pts), 2 * n + 2);
}

}  // namespace

TPOLYSHAPE steel_shape_polygon(int k, const SteelDims& g) {
    const double D = g.D, W = g.W, T = g.T, t = g.t;
    switch (k) {
    case kSteelRectangle:
        return make_polygon({{-W / 2, -D / 2}, {0, -D / 2}, {W / 2, -D / 2}, {W / 2, 0},
                           {W / 2, D / 2}, {0, D / 2}, {-W / 2, D / 2}, {-W / 2, 0}});
    case kSteelHollowRectangle:
        return make_polygon(hollow_rectangle(D, W, T, t));
    case kSteelCircle: {
        Points pts;
        append_arc(pts, 0, 0, D / 2, D / 2, 0.0, 15.0, 24);
        return make_polygon(std::move(pts), 24);
    }
    case kSteelI:
        return make_polygon(i_section(D, W, W, T, T, t));
    case kSteelT:
        return make_polygon({{-t / 2, -D / 2}, {t / 2, -D / 2}, {t / 2, D / 2 - T}, {W / 2, D / 2 - T},
                           {W / 2, D / 2}, {-W / 2, D / 2}, {-W / 2, D / 2 - T}, {-t / 2, D / 2 - T}});
    case kSteelChannel:
        return make_polygon({{-W / 2, -D / 2}, {W / 2, -D / 2}, {W / 2, -D / 2 + T},
                           {-W / 2 + t, -D / 2 + T}, {-W / 2 + t, D / 2 - T}, {W / 2, D / 2 - T},
                           {W / 2, D / 2}, {-W / 2, D / 2}});
    case kSteelAngle:
        return make_polygon({{-W / 2, -D / 2}, {W / 2, -D / 2}, {W / 2, -D / 2 + T},
                           {-W / 2 + t, -D / 2 + T}, {-W / 2 + t, D / 2}, {-W / 2, D / 2}});
    case kSteelCross:
        return make_polygon({{-t / 2, -D / 2}, {t / 2, -D / 2}, {t / 2, -T / 2}, {W / 2, -T / 2},
                           {W / 2, T / 2}, {t / 2, T / 2}, {t / 2, D / 2}, {-t / 2, D / 2},
                           {-t / 2, T / 2}, {-W / 2, T / 2}, {-W / 2, -T / 2}, {-t / 2, -T / 2}});
    case kSteelTube:
        return tube(D, T);
    case kSteelGeneralI:
        return make_polygon(i_section(D, g.Wt, g.Wb, g.Tt, g.Tb, t));
    default:
        throw std::invalid_argument("steel_shape_polygon: no shape " + std::to_string(k));
    }
}

TPOLYSHAPE steel_cruciform_polygon(double w1, double h1, double t_f1, double t_w1, double w2,
                                   double h2, double t_f2, double t_w2) {
    // 28 vertices in all. The lower web edge goes from -h1/2 + t_f1 up to -t_w2/2: h1 = 400, t_f1
    // = 20 and t_w2 = 10 give -180 to -5. The caller has to keep h1/2 - t_f1 above t_w2/2, or this
    // edge would turn back on itself.
    return make_polygon({{-w1 / 2, -h1 / 2},
                       {w1 / 2, -h1 / 2},
                       {w1 / 2, -h1 / 2 + t_f1},
                       {t_w1 / 2, -h1 / 2 + t_f1},
                       {t_w1 / 2, -t_w2 / 2},
                       {h2 / 2 - t_f2, -t_w2 / 2},
                       {h2 / 2 - t_f2, -w2 / 2},
                       {h2 / 2, -w2 / 2},
                       {h2 / 2, w2 / 2},
                       {h2 / 2 - t_f2, w2 / 2},
                       {h2 / 2 - t_f2, t_w2 / 2},
                       {t_w1 / 2, t_w2 / 2},
                       {t_w1 / 2, h1 / 2 - t_f1},
                       {w1 / 2, h1 / 2 - t_f1},
                       {w1 / 2, h1 / 2},
                       {-w1 / 2, h1 / 2},
                       {-w1 / 2, h1 / 2 - t_f1},
                       {-t_w1 / 2, h1 / 2 - t_f1},
                       {-t_w1 / 2, t_w2 / 2},
                       {-h2 / 2 + t_f2, t_w2 / 2},
                       {-h2 / 2 + t_f2, w2 / 2},
                       {-h2 / 2, w2 / 2},
                       {-h2 / 2, -w2 / 2},
                       {-h2 / 2 + t_f2, -w2 / 2},
                       {-h2 / 2 + t_f2, -t_w2 / 2},
                       {-t_w1 / 2, -t_w2 / 2},
                       {-t_w1 / 2, -h1 / 2 + t_f1},
                       {-w1 / 2, -h1 / 2 + t_f1}});
}

void ROTATE_STEEL_SEC(Model& m, double ANG) {
    if (m.NSTEELSEC < 1) return;
    TPOLYSHAPE& poly = m.STEEL_SEC[1];
    // CX and CY must belong to the polygon as it now stands. As the pivot, the centroid keeps its
    // place, so they stay right after the turn.
    rotate_polygon(poly, poly.CX, poly.CY, ANG);
}

}  // namespace nuv
