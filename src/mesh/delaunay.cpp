#include "mesh/delaunay.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "common/format.h"
#include "mesh/delaunay_sweep.h"
#include "mesh/hull_pockets.h"
#include "mesh/predicates.h"
#include "mesh/triangulation_check.h"

namespace nuv {

bool triangulable(const dVertex& v) { return in_exact_range(v.x) && in_exact_range(v.y); }

void warn_if_on_one_row(const std::vector<dVertex>& v, const dTriangle& t, Messages& messages) {
    const dVertex &a = v[t.vv0], &b = v[t.vv1], &c = v[t.vv2];
    if (std::fabs(a.y - b.y) < kCoincidentEps && std::fabs(b.y - c.y) < kCoincidentEps)
        messages.message("INCIRCUM - F - Points are coincident !!" + format_fixed(a.x, 3) + "," + format_fixed(a.y, 3));
}

TDelaunay::TDelaunay(Messages& messages) : Vertex(1), Triangle(1), messages_(messages) {}

void TDelaunay::QuickSort(std::vector<dVertex>& A, int Low, int High) {
    // The two parts of a partition are disjoint, so sorting the smaller one
    // first (and looping on the larger) gives the same result as the plain
    // left-then-right recursion with a stack depth of O(log n).
    int lo = Low, hi = High;
    while (lo < hi) {
        const double pivot = A[(lo + hi) / 2].x;
        int i = lo, j = hi;
        do {
            while (A[i].x < pivot) ++i;
            while (pivot < A[j].x) --j;
            if (i <= j) {
                std::swap(A[i], A[j]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - lo < hi - i) {
            if (lo < j) QuickSort(A, lo, j);
            lo = i;
        } else {
            if (i < hi) QuickSort(A, i, hi);
            hi = j;
        }
    }
}

void TDelaunay::Mesh() {
    const int n = tPoints - 1;
    if (static_cast<int>(Vertex.size()) < n + 4) Vertex.resize(static_cast<size_t>(n) + 4);
    if (n >= 1) QuickSort(Vertex, 1, n);
    if (tPoints > 3) {
        HowMany = BuildTriangles(n);
        assert(triangulation_fault(Vertex, n, Triangle, HowMany).empty());
    }
}

bool place_super_triangle(std::vector<dVertex>& v, int nvert, double scale) {
    int first = 1;
    while (first <= nvert && !triangulable(v[first])) ++first;
    if (first > nvert) return false;
    double xmin = v[first].x, ymin = v[first].y;
    double xmax = xmin, ymax = ymin;
    for (int i = first + 1; i <= nvert; ++i) {
        if (!triangulable(v[i])) continue;
        if (v[i].x < xmin) xmin = v[i].x;
        if (v[i].x > xmax) xmax = v[i].x;
        if (v[i].y < ymin) ymin = v[i].y;
        if (v[i].y > ymax) ymax = v[i].y;
    }
    const double dx = xmax - xmin, dy = ymax - ymin;
    double dmax = (dx > dy ? dx : dy) * scale;
    const double xmid = std::trunc((xmax + xmin) / 2.0);
    const double ymid = std::trunc((ymax + ymin) / 2.0);
    // The centre cut to a whole number, or an extent of (nearly) nothing, can
    // leave points on or outside the triangle; it then grows about its centre
    // until it holds them all strictly.
    const dVertex box[] = {{xmin, ymin}, {xmax, ymin}, {xmax, ymax}, {xmin, ymax}};
    while (true) {
        const dVertex s1{xmid - 2.0 * dmax, ymid - dmax}, s2{xmid, ymid + 2.0 * dmax}, s3{xmid + 2.0 * dmax, ymid - dmax};
        bool holds = true;
        for (const dVertex& q : box)
            holds = holds && orientation(s1, s2, q) < 0 && orientation(s2, s3, q) < 0 && orientation(s3, s1, q) < 0;
        if (holds) {
            v[nvert + 1] = s1;
            v[nvert + 2] = s2;
            v[nvert + 3] = s3;
            return true;
        }
        dmax = std::max(2.0 * dmax, 1.0);
    }
}

int TDelaunay::BuildTriangles(int nvert) {
    if (!place_super_triangle(Vertex, nvert)) return 0;
    std::vector<std::pair<int, int>> open_edges;
    const int ntri = sweep_points(Vertex, Triangle, nvert, messages_, open_edges, progress);
    return cover_hull_pockets(Vertex, nvert, Triangle, ntri, open_edges, messages_);
}

}  // namespace nuv
