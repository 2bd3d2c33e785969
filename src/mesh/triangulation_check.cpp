/*
 * Checks the triangles in two passes and returns the first fault met. The first pass tests corners
 * and direction and records each directed edge; the second collects edges whose reverse was not
 * recorded. It needs the complete set, since a neighbour may come later in the list. Those open
 * edges and the covered area then go to the hull test.
 */
#include "mesh/triangulation_check.h"

#include <cstdint>
#include <unordered_set>

#include "mesh/hull_cover.h"
#include "mesh/predicates.h"

namespace nuv {

namespace {

std::uint64_t edge_key(int a, int b) {
    // The edges 2 to 5 and 5 to 2 get different keys.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) | static_cast<std::uint32_t>(b);
}

std::string triangle_text(int j) { return "triangle " + std::to_string(j); }

}  // namespace

std::string triangulation_fault(const std::vector<dVertex>& v, int nvert, const std::vector<dTriangle>& t, int ntri) {
    std::unordered_set<std::uint64_t> edges;
    for (int j = 1; j <= ntri; ++j) {
        const int c[3] = {t[j].vv0, t[j].vv1, t[j].vv2};
        for (const int k : c)
            if (k < 1 || k > nvert || !triangulable(v[k])) return triangle_text(j) + " has a corner that is no point";
        // Corners are checked before they are used as indices here; a flat triangle, with
        // orientation 0, is refused too.
        if (orientation(v[c[0]], v[c[1]], v[c[2]]) >= 0) return triangle_text(j) + " does not run clockwise";
        for (int k = 0; k < 3; ++k)
            if (!edges.insert(edge_key(c[k], c[(k + 1) % 3])).second)
                return triangle_text(j) + " shares an edge with a triangle on the same side";
    }
    std::vector<std::pair<int, int>> open;
    for (int j = 1; j <= ntri; ++j) {
        const int c[3] = {t[j].vv0, t[j].vv1, t[j].vv2};
        for (int k = 0; k < 3; ++k)
            if (!edges.count(edge_key(c[(k + 1) % 3], c[k]))) open.push_back({c[k], c[(k + 1) % 3]});
    }
    return hull_gap(v, nvert, open, covered_area(v, t, ntri));
}

}  // namespace nuv
