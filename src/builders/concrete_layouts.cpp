/*
 * Computes outlines, core polylines and bar positions from plain dimensions, and puts a finished
 * set into a model. The layout functions keep no state and check nothing, so the caller has to
 * check counts, covers and sizes first. Only place_concrete touches a model, replacing outline,
 * core and bars together with their counts.
 */
#include "builders/concrete_layouts.h"

#include <cmath>

namespace nuv {

void place_concrete(Model& m, ConcreteParts parts) {
    m.CONC_POLY = std::move(parts.outline);
    m.CONC_POLY.CX = 0.0;
    m.CONC_POLY.CY = 0.0;
    // Entry 0 is a filler, as core polylines and bars are numbered from 1. Assigning also drops
    // the earlier ones.
    m.REBAR_POLY.assign(2, TPOLYSHAPE{});
    m.REBAR_POLY[1] = std::move(parts.core);
    m.NREBARPOLY = 1;
    // Counted without the filler: 3 bars give NBAR 3 and a BAR of 4 entries.
    m.NBAR = static_cast<int>(parts.bars.size());
    m.BAR.assign(1, TBAR{});
    m.BAR.insert(m.BAR.end(), parts.bars.begin(), parts.bars.end());
}

TPOLYSHAPE rectangle_outline(double b, double h) {
    return make_polygon({{-b / 2, -h / 2}, {-b / 2, 0}, {-b / 2, h / 2}, {0, h / 2},
                         {b / 2, h / 2}, {b / 2, 0}, {b / 2, -h / 2}, {0, -h / 2}},
                        8);
}

TPOLYSHAPE rectangle_inset(double b, double h, double c) {
    return make_polygon({{-b / 2 + c, -h / 2 + c}, {-b / 2 + c, 0}, {-b / 2 + c, h / 2 - c},
                         {0, h / 2 - c}, {b / 2 - c, h / 2 - c}, {b / 2 - c, 0},
                         {b / 2 - c, -h / 2 + c}, {0, -h / 2 + c}},
                        8);
}

TPOLYSHAPE rectangle_core(double b, double h, double d1) {
    // This order runs counter-clockwise, while rectangle_outline and rectangle_inset run
    // clockwise, so the functions are not interchangeable where vertex order matters.
    return make_polygon({{-b / 2 + d1, -h / 2 + d1}, {0, -h / 2 + d1}, {b / 2 - d1, -h / 2 + d1},
                         {b / 2 - d1, 0}, {b / 2 - d1, h / 2 - d1}, {0, h / 2 - d1},
                         {-b / 2 + d1, h / 2 - d1}, {-b / 2 + d1, 0}},
                        8);
}

TPOLYSHAPE circle_outline(double r, int n) {
    Points pts;
    for (int i = 1; i <= n; ++i) {
        // With n = 24 the first vertex is at 15° and the last at 360°, on the x axis.
        const double a = 360.0 / n * i * kDegToRad;
        pts.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return make_polygon(std::move(pts), n);
}

TPOLYSHAPE circle_core(double r, int n) {
    Points pts;
    for (int i = 0; i <= n; ++i) {
        const double a = 360.0 / n * i * kDegToRad;
        pts.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return make_polygon(std::move(pts), n);
}

std::vector<TBAR> column_bars(double b, double h, double d1, double s, const BarRow& row1,
                              const BarRow& row2, int corner_count, double corner_dia) {
    std::vector<TBAR> bars;
    for (int i = 1; i <= row1.layers; ++i)
        for (int j = 1; j <= row1.count; ++j) {
            // Bars keep clear of the corners, which get their own: b 1000, d1 35 and 4 bars give
            // gaps of 930 / 5 = 186 and x = -279, -93, 93 and 279.
            const double x = -b / 2 + d1 + j * (b - 2 * d1) / (row1.count + 1);
            bars.push_back({x, h / 2 - d1 - (i - 1) * s, row1.dia});
            bars.push_back({x, -h / 2 + d1 + (i - 1) * s, row1.dia});
        }
    for (int i = 1; i <= row2.layers; ++i)
        for (int j = 1; j <= row2.count; ++j) {
            const double step = j * (h - 2 * d1) / (row2.count + 1);
            // The left bars are listed downwards and the right bars upwards; the heights on both
            // sides are the same.
            bars.push_back({-b / 2 + d1 + (i - 1) * s, h / 2 - d1 - step, row2.dia});
            bars.push_back({b / 2 - d1 - (i - 1) * s, -h / 2 + d1 + step, row2.dia});
        }
    // One bar stands for the corner's bundle with the same total area: 4 bars of 25 become one of
    // 50.
    const double bundle = std::sqrt(static_cast<double>(corner_count)) * corner_dia;
    bars.push_back({-b / 2 + d1, -h / 2 + d1, bundle});
    bars.push_back({b / 2 - d1, -h / 2 + d1, bundle});
    bars.push_back({b / 2 - d1, h / 2 - d1, bundle});
    bars.push_back({-b / 2 + d1, h / 2 - d1, bundle});
    return bars;
}

std::vector<TBAR> beam_bars(double b, double h, double d1, double s, const BarRow& row1,
                            const BarRow& row2, const BarRow& side) {
    std::vector<TBAR> bars;
    // The first and last bars sit in the corners: b 1000, d1 35 and 4 bars give 930 / 3 = 310 and
    // x = -465, -155, 155 and 465.
    for (int i = 1; i <= row1.layers; ++i)
        for (int j = 1; j <= row1.count; ++j)
            bars.push_back({-b / 2 + d1 + (j - 1) * (b - 2 * d1) / (row1.count - 1),
                            -h / 2 + d1 + (i - 1) * s, row1.dia});
    for (int i = 1; i <= row2.layers; ++i)
        for (int j = 1; j <= row2.count; ++j)
            bars.push_back({-b / 2 + d1 + (j - 1) * (b - 2 * d1) / (row2.count - 1),
                            h / 2 - d1 - (i - 1) * s, row2.dia});
    // Only the count and diameter of `side` are used, not its layers.
    for (int i = 1; i <= side.count; ++i) {
        const double y = -h / 2 + d1 + i * (h - 2 * d1) / (side.count + 1);
        bars.push_back({-b / 2 + d1, y, side.dia});
        bars.push_back({b / 2 - d1, y, side.dia});
    }
    return bars;
}

std::vector<TBAR> circle_bars(double d, double d1, double s, const BarRow& row) {
    std::vector<TBAR> bars;
    for (int j = 1; j <= row.count; ++j) {
        const double a = j * 360.0 / row.count * kDegToRad;
        for (int i = 1; i <= row.layers; ++i) {
            // With d 800, d1 35 and s 30 the rings have radii 365, 335, 305 and so on. Bars at one
            // angle follow each other in the list.
            const double rho = (d - 2 * d1 - 2 * (i - 1) * s) / 2;
            bars.push_back({rho * std::cos(a), rho * std::sin(a), row.dia});
        }
    }
    return bars;
}

}  // namespace nuv
