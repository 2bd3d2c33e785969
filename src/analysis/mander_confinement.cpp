/*
 * Turns transverse steel into the strength and strains of the concrete core it confines. The
 * largest bar polyline is first reduced to an equivalent rectangle or circle; its dimensions then
 * give the effective lateral pressures, and these, as ratios to fco, give the strength ratio from
 * which the strains follow. Pressures and strengths are positive throughout, except inside the
 * failure surface, where compression is negative. The confinement step divides by the core's
 * dimensions, so it must not be given the zero core.
 */
#include "analysis/mander_confinement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analysis/confined_laws.h"

namespace nuv {

namespace {

struct PolygonShape {
    double area = 0.0, perimeter = 0.0, cx = 0.0, cy = 0.0, width = 0.0, height = 0.0, mean_radius = 0.0;
};

// Shoelace sums over the closed outline. Fewer than three points or no enclosed area leaves the
// centroid and extents at 0, and an area of 0 is never chosen as the largest.
PolygonShape shape_of(const TPOLYSHAPE& p) {
    PolygonShape s;
    const int n = std::min(p.NPOINT, static_cast<int>(p.PT.size()));
    if (n < 3) return s;
    double a2 = 0.0, cx = 0.0, cy = 0.0;
    double xmin = p.PT[0].X, xmax = xmin, ymin = p.PT[0].Y, ymax = ymin;
    for (int i = 0; i < n; ++i) {
        const TPOS& u = p.PT[i];
        const TPOS& v = p.PT[(i + 1) % n];
        const double cross = u.X * v.Y - v.X * u.Y;
        a2 += cross;
        cx += (u.X + v.X) * cross;
        cy += (u.Y + v.Y) * cross;
        s.perimeter += std::hypot(v.X - u.X, v.Y - u.Y);
        xmin = std::min(xmin, u.X);
        xmax = std::max(xmax, u.X);
        ymin = std::min(ymin, u.Y);
        ymax = std::max(ymax, u.Y);
    }
    s.area = std::fabs(a2) / 2.0;
    if (a2 == 0.0) return s;
    // a2 is twice the signed area; its sign cancels against that of the sums, so the outline may
    // run either way round.
    s.cx = cx / (3.0 * a2);
    s.cy = cy / (3.0 * a2);
    s.width = xmax - xmin;
    s.height = ymax - ymin;
    for (int i = 0; i < n; ++i) s.mean_radius += std::hypot(p.PT[i].X - s.cx, p.PT[i].Y - s.cy) / n;
    return s;
}

double bar_area(double d) { return std::numbers::pi * d * d / 4.0; }

// The five-parameter surface in octahedral stresses over f'co, compression
// negative: how far (σ1, σ2, σ3) lies outside it (positive) or inside.
double beyond_surface(double s1, double s2, double s3) {
    const double mean = (s1 + s2 + s3) / 3.0;
    const double deviation = std::sqrt((s1 - s2) * (s1 - s2) + (s2 - s3) * (s2 - s3) + (s3 - s1) * (s3 - s1));
    const double tau = deviation / 3.0;
    const double T = 0.069232 - 0.661091 * mean - 0.049350 * mean * mean;  // tensile meridian
    const double C = 0.122965 - 1.150502 * mean - 0.315545 * mean * mean;  // compressive meridian
    const double cos_theta = (2.0 * s1 - s2 - s3) / (std::sqrt(2.0) * deviation);
    const double D = 4.0 * (C * C - T * T) * cos_theta * cos_theta;
    // With s1 ≥ s2 ≥ s3, cos_theta runs from 0.5 (s1 = s2), where the radius equals C, to 1 (s2 =
    // s3), where it equals T.
    const double radius = C * (D / (2.0 * cos_theta) + (2.0 * T - C) * std::sqrt(D + 5.0 * T * T - 4.0 * T * C)) /
                          (D + (2.0 * T - C) * (2.0 * T - C));
    return tau - radius;
}

}  // namespace

ConfinedCore confined_core(const SectionData& s) {
    ConfinedCore core;
    if (!s.TRANSVERSE.present()) return core;
    PolygonShape largest;
    for (int k = 1; k <= s.NREBARPOLY; ++k) {
        const PolygonShape shape = shape_of(s.REBAR_POLY[k]);
        if (shape.area > largest.area) largest = shape;
    }
    if (largest.area <= 0.0) return core;
    double bars = 0.0, diameters = 0.0;
    for (int i = 1; i <= s.NBAR; ++i) {
        bars += bar_area(s.BAR[i].DB);
        diameters += s.BAR[i].DB;
    }
    core.bar_diameter = s.NBAR > 0 ? diameters / s.NBAR : 0.0;
    const double widen = core.bar_diameter + s.TRANSVERSE.DB;
    double core_area;
    if (s.TRANSVERSE.kind == TransverseKind::kHoops) {
        // Sides a and b with a + b = 2·half and a·b = area are half ± spread. A 600 by 400 outline
        // has half = 500 and spread = √(250000 − 240000) = 100, giving back 600 and 400. Outlines
        // more compact than a square would make the root negative, so they become a square.
        const double half = largest.perimeter / 4.0;
        const double spread = std::sqrt(std::max(0.0, half * half - largest.area));
        const double longer = half + spread + widen, shorter = half - spread + widen;
        const bool wide = largest.width >= largest.height;
        core.bc = wide ? longer : shorter;
        core.dc = wide ? shorter : longer;
        core_area = core.bc * core.dc;
    } else {
        core.ds = 2.0 * largest.mean_radius + widen;
        core_area = std::numbers::pi * core.ds * core.ds / 4.0;
    }
    core.rho_cc = bars / core_area;
    return core;
}

double confined_strength_ratio(double flx_ratio, double fly_ratio) {
    // The smaller pressure is the algebraically larger stress once negated, which gives the order
    // beyond_surface relies on for cos_theta.
    const double s1 = -std::min(flx_ratio, fly_ratio), s2 = -std::max(flx_ratio, fly_ratio);
    if (s2 == 0.0) return 1.0;
    // The surface is crossed once between the unconfined strength and ten
    // times the larger pressure beyond it, far past what the surface's fit
    // gives; bisect on σ3.
    double inside = -1.0, outside = -2.0 + 10.0 * s2;
    // Equal ratios of 0.1 start the bracket at −1 and −3, and about 45 halvings close it; the cap
    // of 200 ends the loop regardless.
    for (int k = 0; k < 200 && inside - outside > 1e-13; ++k) {
        const double mid = (inside + outside) / 2.0;
        (beyond_surface(s1, s2, mid) > 0.0 ? outside : inside) = mid;
    }
    return -(inside + outside) / 2.0;
}

Confinement mander_confinement(const TransverseSteel& t, const ConfinedCore& core, double fco, double fyh,
                               double eps_su) {
    Confinement c;
    c.fco = fco;
    const double clear = t.S - t.DB;
    const double ab = bar_area(t.DB);
    if (t.kind == TransverseKind::kHoops) {
        // Legs evenly spaced, each holding a longitudinal bar: the clear
        // gaps between held bars along the faces, bar centres db inside
        // the hoop's centre line.
        const double b0 = core.bc - core.bar_diameter - t.DB, d0 = core.dc - core.bar_diameter - t.DB;
        // Sum of squared clear gaps over two opposite faces; legs must be at least 2. Three legs
        // on a 400 face with 20 bars leave gaps of 180, so the sum is 4·180² = 129600.
        const auto gaps = [&](int legs, double face) {
            const double w = std::max(0.0, face / (legs - 1) - core.bar_diameter);
            return 2.0 * (legs - 1) * w * w;
        };
        // The NX legs are spaced along the Y side, hence d0, matching rho_x, which divides by dc.
        const double w2 = gaps(t.NX, d0) + gaps(t.NY, b0);
        c.ke = (1.0 - w2 / (6.0 * core.bc * core.dc)) * (1.0 - clear / (2.0 * core.bc)) *
               (1.0 - clear / (2.0 * core.dc)) / (1.0 - core.rho_cc);
        c.rho_x = t.NX * ab / (t.S * core.dc);
        c.rho_y = t.NY * ab / (t.S * core.bc);
    } else {
        const double along = 1.0 - clear / (2.0 * core.ds);
        // Hoops lose the spacing factor twice, spirals once: a clear spacing of 100 on ds = 500
        // gives 0.9 for spirals and 0.81 for circular hoops, before the division.
        c.ke = (t.kind == TransverseKind::kSpirals ? along : along * along) / (1.0 - core.rho_cc);
        c.rho_x = c.rho_y = 2.0 * ab / (core.ds * t.S);
    }
    // Wide gaps or spacing can turn the product negative; at 0 both pressures vanish and fcc falls
    // back to fco.
    c.ke = std::max(0.0, c.ke);
    c.rho_s = c.rho_x + c.rho_y;
    c.flx = c.ke * c.rho_x * fyh;
    c.fly = c.ke * c.rho_y * fyh;
    c.fcc = fco * confined_strength_ratio(c.flx / fco, c.fly / fco);
    // A strength ratio of 1.5 gives 3.5 times the unconfined peak strain.
    c.eps_cc = kUnconfinedPeakStrain * (1.0 + 5.0 * (c.fcc / fco - 1.0));
    c.eps_cu = 0.004 + 1.4 * c.rho_s * fyh * eps_su / c.fcc;
    return c;
}

}  // namespace nuv
