/*
 * Looks for signs that a section was drawn wrongly and returns one text per kind of finding, so at
 * most three. Independent checks read the model without changing it: bars against the polygons,
 * bars against each other, and bar area against concrete area. Bars, openings and steel sections
 * are numbered from 1, while polygon points start at 0.
 */
#include "commands/section_warnings.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "common/format.h"
#include "mesh/geometer.h"
#include "model/properties.h"

namespace nuv {

namespace {

// How many bars a warning names before "...".
constexpr size_t kNamedBars = 5;

// The point count is capped by the points stored, and fewer than three enclose nothing. A point on
// the outline counts as inside.
bool inside(const TPOLYSHAPE& poly, const TPOS& q) {
    const int n = std::min(poly.NPOINT, static_cast<int>(poly.PT.size()));
    return n >= 3 && PointInPolygon(poly.PT.data(), n, q) != kOutsidePolygon;
}

// Steel is tried first, so a bar in a steel section counts even where that section lies outside
// the concrete or in an opening.
bool in_concrete_or_steel(const Model& m, const TPOS& q) {
    for (int k = 1; k <= m.NSTEELSEC; ++k)
        if (inside(m.STEEL_SEC[k], q)) return true;
    if (!inside(m.CONC_POLY, q)) return false;
    for (int k = 1; k <= m.NOPENING; ++k) {
        const TPOLYSHAPE& hole = m.OPEN_SEC[k];
        const int n = std::min(hole.NPOINT, static_cast<int>(hole.PT.size()));
        // Only a point strictly inside is rejected, so a bar on an opening's edge still lies in
        // concrete.
        if (n >= 3 && PointInPolygon(hole.PT.data(), n, q) == kInsidePolygon) return false;
    }
    return true;
}

// Seven bars numbered from 1 give "1, 2, 3, 4, 5, ..."; exactly five give no dots.
std::string named_bars(const std::vector<int>& bars) {
    std::string text;
    for (size_t k = 0; k < bars.size() && k < kNamedBars; ++k) text += (k ? ", " : "") + format_int(bars[k]);
    return text + (bars.size() > kNamedBars ? ", ..." : "");
}

// "1 bar lies", "3 bars lie".
std::string bars_do(size_t n, const char* one, const char* many) {
    return format_int(static_cast<long long>(n)) + (n == 1 ? " bar " + std::string(one) : " bars " + std::string(many));
}

std::vector<int> bars_outside(const Model& m) {
    std::vector<int> outside;
    if (m.CONC_POLY.NPOINT < 3 && m.NSTEELSEC == 0) return outside;  // bars alone: nothing to lie in
    for (int i = 1; i <= m.NBAR; ++i)
        if (!in_concrete_or_steel(m, {m.BAR[i].X, m.BAR[i].Y})) outside.push_back(i);
    return outside;
}

// Bars whose circle overlaps another's, found by a sweep along X.
std::vector<int> overlapping_bars(const Model& m) {
    std::vector<int> order;
    double largest = 0.0;
    for (int i = 1; i <= m.NBAR; ++i) {
        order.push_back(i);
        largest = std::max(largest, m.BAR[i].DB);
    }
    std::sort(order.begin(), order.end(), [&](int a, int b) { return m.BAR[a].X < m.BAR[b].X; });
    std::vector<bool> overlaps(static_cast<size_t>(m.NBAR) + 1, false);
    for (size_t a = 0; a < order.size(); ++a) {
        const TBAR& p = m.BAR[order[a]];
        // No pair can overlap once the X gap reaches the largest DB, as half the sum of two DB
        // cannot exceed it; the sort by X lets the loop stop there.
        for (size_t b = a + 1; b < order.size() && m.BAR[order[b]].X - p.X < largest; ++b) {
            const TBAR& q = m.BAR[order[b]];
            // Bars that just touch do not count: DB 20 and 32 overlap below a distance of 26.
            if (std::hypot(q.X - p.X, q.Y - p.Y) < 0.5 * (p.DB + q.DB)) overlaps[order[a]] = overlaps[order[b]] = true;
        }
    }
    std::vector<int> found;
    for (int i = 1; i <= m.NBAR; ++i)
        if (overlaps[i]) found.push_back(i);
    return found;
}

// Bar area over the concrete of the drawn polygons, in %; nothing without
// concrete.
std::optional<double> drawn_rebar_ratio(const Model& m) {
    // The absolute value is taken because the sign follows the direction in which a polygon is
    // drawn.
    double concrete = std::fabs(polygon_area_moments(m.CONC_POLY).signed_area);
    for (int k = 1; k <= m.NOPENING; ++k) concrete -= std::fabs(polygon_area_moments(m.OPEN_SEC[k]).signed_area);
    // Steel inside the outline takes the place of concrete; a plate beside it does not.
    for (int k = 1; k <= m.NSTEELSEC; ++k) {
        const PolygonAreaMoments steel = polygon_area_moments(m.STEEL_SEC[k]);
        // The centroid decides for the whole plate; a partial overlap is not worked out.
        if (inside(m.CONC_POLY, {steel.cx, steel.cy})) concrete -= std::fabs(steel.signed_area);
    }
    // Written as a negation so that a NaN area also gives no ratio.
    if (!(concrete > 0.0)) return std::nullopt;
    double bars = 0.0;
    for (int i = 1; i <= m.NBAR; ++i) bars += std::numbers::pi / 4.0 * m.BAR[i].DB * m.BAR[i].DB;
    // Eight bars of DB 20 have an area of about 2513; over 90000 of concrete that is 2.8 %.
    return bars / concrete * 100.0;
}

}  // namespace

std::vector<std::string> section_warnings(const Model& m) {
    std::vector<std::string> warnings;
    if (const std::vector<int> outside = bars_outside(m); !outside.empty())
        warnings.push_back(bars_do(outside.size(), "lies", "lie") + " outside every concrete and steel polygon (bar " +
                           named_bars(outside) + ")");
    if (const std::vector<int> overlapping = overlapping_bars(m); !overlapping.empty())
        warnings.push_back(bars_do(overlapping.size(), "overlaps", "overlap") + " another bar (bar " + named_bars(overlapping) +
                           ")");
    if (const std::optional<double> ratio = drawn_rebar_ratio(m); ratio && *ratio > kLikelyRebarRatioLimit)
        warnings.push_back("the rebar ratio is " + format_fixed(*ratio, 1) + " %, above " +
                           format_fixed(kLikelyRebarRatioLimit, 0) + " %");
    return warnings;
}

}  // namespace nuv
