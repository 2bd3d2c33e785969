/*
 * Checks a finished triangulation against the convex hull of its points and, where that shows a
 * gap, sweeps a copy of the points again inside a wider super-triangle and appends the triangles
 * the first run lacked.
 */
#include "mesh/hull_pockets.h"

#include <algorithm>
#include <array>
#include <set>

#include "mesh/hull_cover.h"
#include "mesh/delaunay_sweep.h"
#include "platform/messages.h"

namespace nuv {

namespace {

// The corners from the lowest index on, the turn kept.
std::array<int, 3> key(const dTriangle& t) {
    // Rotating keeps the turn: (5, 2, 9) and (2, 9, 5) both give (2, 9, 5), while the mirrored (5,
    // 9, 2) gives (2, 5, 9).
    const int m = std::min({t.vv0, t.vv1, t.vv2});
    if (m == t.vv0) return {t.vv0, t.vv1, t.vv2};
    if (m == t.vv1) return {t.vv1, t.vv2, t.vv0};
    return {t.vv2, t.vv0, t.vv1};
}

}  // namespace

int cover_hull_pockets(const std::vector<dVertex>& v, int nvert, std::vector<dTriangle>& t, int ntri,
                       const std::vector<std::pair<int, int>>& open_edges, Messages& messages) {
    if (hull_gap(v, nvert, open_edges, covered_area(v, t, ntri)).empty()) return ntri;

    std::vector<dVertex> far = v;
    place_super_triangle(far, nvert, kFarScale);
    std::vector<dTriangle> all;
    std::vector<std::pair<int, int>> all_open;
    NullMessages quiet;  // the first run has raised its warnings
    const int nall = sweep_points(far, all, nvert, quiet, all_open);

    std::set<std::array<int, 3>> made;
    for (int j = 1; j <= ntri; ++j) made.insert(key(t[j]));
    for (int j = 1; j <= nall; ++j) {
        if (made.count(key(all[j]))) continue;
        // Slot 0 is unused, so index ntri needs a size of at least ntri + 1.
        if (static_cast<std::size_t>(++ntri) >= t.size()) t.resize(2 * t.size());
        t[ntri] = all[j];
        warn_if_on_one_row(v, t[ntri], messages);
    }
    return ntri;
}

}  // namespace nuv
