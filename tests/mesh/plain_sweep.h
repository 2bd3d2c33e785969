#pragma once
// The triangulator's sweep written out plainly for the tests: on every
// insertion every triangle slot is looked at with the exact circle test, in
// slot order, and the edges of the gone triangles are cancelled pairwise.
// The triangulator must give exactly this triangle order.

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "mesh/delaunay.h"
#include "mesh/hull_cover.h"
#include "mesh/hull_pockets.h"
#include "mesh/predicates.h"

namespace nuv::test {

// A triangle as its corners (ax, ay, bx, by, cx, cy).
using Tri = std::tuple<double, double, double, double, double, double>;
using Corners = std::array<int, 3>;

inline bool on_one_row(const std::vector<dVertex>& v, const Corners& t) {
    return std::fabs(v[t[0]].y - v[t[1]].y) < kCoincidentEps && std::fabs(v[t[1]].y - v[t[2]].y) < kCoincidentEps;
}

// The triangles over the sorted points v[1..n] with the super-triangle in
// v[n + 1 .. n + 3]; `coincident` counts those made with all corners on one
// row.
inline std::vector<Corners> plain_sweep(const std::vector<dVertex>& v, int n, int* coincident) {
    std::vector<Corners> t(1);  // slots from 1
    auto add = [&](int a, int b, int c) {
        t.push_back({a, b, c});
        *coincident += on_one_row(v, t.back());
    };
    add(n + 1, n + 2, n + 3);
    for (int i = 1; i <= n; ++i) {
        if (!triangulable(v[i])) continue;
        std::vector<std::pair<int, int>> e;
        for (size_t j = 1; j < t.size(); ++j) {
            const auto [a, b, c] = t[j];
            if (in_circle(v[a], v[b], v[c], v[i]) > 0) continue;  // clockwise: outside
            e.push_back({a, b});
            e.push_back({b, c});
            e.push_back({c, a});
            t[j] = t.back();  // the last triangle is looked at next
            t.pop_back();
            --j;
        }
        for (size_t a = 0; a + 1 < e.size(); ++a)
            for (size_t b = a + 1; b < e.size(); ++b)
                if (e[a].first != 0 && e[b].first != 0 && e[a].first == e[b].second && e[a].second == e[b].first) {
                    e[a] = e[b] = {0, 0};
                    break;
                }
        for (auto [a, b] : e)
            if (a != 0) add(a, b, i);
    }
    size_t i = 0;
    do {
        ++i;
        if (t[i][0] > n || t[i][1] > n || t[i][2] > n) {
            t[i] = t.back();
            t.pop_back();
            --i;
        }
    } while (i + 1 < t.size());
    t.erase(t.begin());
    return t;
}

inline bool same_triangle(const Corners& p, const Corners& q) {
    for (int r = 0; r < 3; ++r)
        if (p[0] == q[r] && p[1] == q[(r + 1) % 3] && p[2] == q[(r + 2) % 3]) return true;
    return false;
}

// The sweep over the sorted points; what it leaves of their hull, beyond
// slivers along its sides, comes from a sweep with the super-triangle far out.
inline std::vector<Tri> reference_triangulate(std::vector<dVertex> v, int* coincident) {
    const int n = static_cast<int>(v.size());
    v.insert(v.begin(), dVertex{});
    v.resize(n + 4);
    if (n >= 1) TDelaunay::QuickSort(v, 1, n);
    if (n < 3 || !place_super_triangle(v, n)) return {};
    std::vector<Corners> t = plain_sweep(v, n, coincident);
    double covered = 0;
    std::set<std::pair<int, int>> edges;
    for (const Corners& f : t) {
        covered += triangle_area(v[f[0]], v[f[1]], v[f[2]]);
        for (int k = 0; k < 3; ++k) edges.insert({f[k], f[(k + 1) % 3]});
    }
    std::vector<std::pair<int, int>> open;
    for (const auto& [a, b] : edges)
        if (!edges.count({b, a})) open.push_back({a, b});
    if (!hull_gap(v, n, open, covered).empty()) {
        std::vector<dVertex> far = v;
        place_super_triangle(far, n, kFarScale);
        int ignored = 0;
        const std::vector<Corners> all = plain_sweep(far, n, &ignored);
        const size_t made = t.size();
        for (const Corners& f : all)
            if (std::none_of(t.begin(), t.begin() + made, [&](const Corners& g) { return same_triangle(f, g); })) {
                t.push_back(f);
                *coincident += on_one_row(v, f);
            }
    }
    std::vector<Tri> out;
    for (const auto& [a, b, c] : t) out.emplace_back(v[a].x, v[a].y, v[b].x, v[b].y, v[c].x, v[c].y);
    return out;
}

}  // namespace nuv::test
