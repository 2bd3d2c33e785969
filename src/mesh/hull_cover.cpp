#include "mesh/hull_cover.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "mesh/predicates.h"

namespace nuv {

namespace {

// Sums of floating-point areas agree to this share.
constexpr double kAreaShare = 1e-9;

// The monotone chain: lower hull left to right, upper hull back.
std::vector<dVertex> convex_hull(std::vector<dVertex> p) {
    std::sort(p.begin(), p.end(), [](const dVertex& a, const dVertex& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (p.size() < 3) return p;
    std::vector<dVertex> h(2 * p.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && orientation(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    for (std::size_t i = p.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && orientation(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    h.resize(k - 1);
    return h;
}

// The sides of a hull with at least three corners, and which of them a
// point lies along.
class HullSides {
public:
    explicit HullSides(const std::vector<dVertex>& h) : h_(h) {
        double extent = 0.0;
        for (const dVertex& c : h) extent = std::max({extent, std::fabs(c.x - h[0].x), std::fabs(c.y - h[0].y)});
        slack_ = kHullSlack * extent;
    }

    // Whether a and b both lie within the slack of one side's line.
    bool along_one_side(const dVertex& a, const dVertex& b) const {
        for (const dVertex* p : {&a, &b})
            for (const int j : candidates(*p))
                if (near(j, a) && near(j, b)) return true;
        return false;
    }

private:
    // Side j runs from corner j to corner j + 1. A point of the hull near a
    // side lies in the sector of the fan from corner 0 that the side closes
    // (the two sides at corner 0 lie along the first and last sectors), or
    // next to it when near a corner.
    std::array<int, 3> candidates(const dVertex& p) const {
        const int m = static_cast<int>(h_.size());
        int lo = 1, hi = m - 1;
        while (hi - lo > 1) {
            const int mid = (lo + hi) / 2;
            if (orientation(h_[0], h_[mid], p) >= 0) lo = mid;
            else hi = mid;
        }
        return {lo - 1, lo, (lo + 1) % m};
    }
    bool near(int j, const dVertex& p) const {
        const dVertex &a = h_[j], &b = h_[(j + 1) % h_.size()];
        const double inside = ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / std::hypot(b.x - a.x, b.y - a.y);
        return inside <= slack_;
    }

    const std::vector<dVertex>& h_;
    double slack_;
};

}  // namespace

std::vector<dVertex> hull_of_points(const std::vector<dVertex>& v, int nvert) {
    std::vector<dVertex> points;
    for (int i = 1; i <= nvert; ++i)
        if (triangulable(v[i])) points.push_back(v[i]);
    return convex_hull(std::move(points));
}

// The shoelace about the first corner, so that far-off coordinates cost no
// digits.
double polygon_area(const std::vector<dVertex>& h) {
    double twice = 0.0;
    for (std::size_t i = 1; i + 1 < h.size(); ++i)
        twice += (h[i].x - h[0].x) * (h[i + 1].y - h[0].y) - (h[i + 1].x - h[0].x) * (h[i].y - h[0].y);
    return std::fabs(twice) / 2.0;
}

double triangle_area(const dVertex& a, const dVertex& b, const dVertex& c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
}

double covered_area(const std::vector<dVertex>& v, const std::vector<dTriangle>& t, int ntri) {
    double area = 0.0;
    for (int j = 1; j <= ntri; ++j) area += triangle_area(v[t[j].vv0], v[t[j].vv1], v[t[j].vv2]);
    return area;
}

std::string hull_gap(const std::vector<dVertex>& v, int nvert, const std::vector<std::pair<int, int>>& open_edges,
                     double covered) {
    const std::vector<dVertex> hull = hull_of_points(v, nvert);
    const double area = polygon_area(hull);
    if (std::fabs(covered - area) > kAreaShare * area)
        return "the triangles cover " + std::to_string(covered) + " of a hull of " + std::to_string(area);
    if (hull.size() < 3) return {};
    const HullSides sides(hull);
    for (const auto& [a, b] : open_edges)
        if (!sides.along_one_side(v[a], v[b]))
            return "the open edge from point " + std::to_string(a) + " to " + std::to_string(b) + " lies inside the hull";
    return {};
}

}  // namespace nuv
