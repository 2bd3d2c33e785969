#include "mesh/delaunay.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "common/format.h"
#include "mesh/slot_set.h"
#include "mesh/triangle_book.h"

namespace nuv {

namespace {

constexpr double kCircleEps = 0.000001;
// Below this many buffered edges the pairwise scan is the quickest.
constexpr int kSortedCancelThreshold = 48;

// The edges buffered during one insertion: first[k] -> second[k], 1-based;
// a cancelled edge holds two zeros.
struct EdgeBuffer {
    std::vector<int> first{0};
    std::vector<int> second{0};
    int count = 0;

    void clear() { count = 0; }
    void push(int a, int b) {
        ++count;
        if (static_cast<size_t>(count) >= first.size()) {
            first.resize(first.size() * 2 + 8);
            second.resize(second.size() * 2 + 8);
        }
        first[count] = a;
        second[count] = b;
    }
    bool cancelled(int k) const { return first[k] == 0 && second[k] == 0; }
    void cancel(int k) { first[k] = second[k] = 0; }
};

// Each edge cancels against the first later edge that runs the other way.
void cancel_pairwise(EdgeBuffer& e) {
    for (int j = 1; j <= e.count - 1; ++j) {
        if (e.cancelled(j)) continue;
        for (int k = j + 1; k <= e.count; ++k) {
            if (e.cancelled(k)) continue;
            if (e.first[j] == e.second[k] && e.second[j] == e.first[k]) {
                e.cancel(j);
                e.cancel(k);
                break;
            }
        }
    }
}

// The same pairing found through the edges sorted by (from, to, position):
// the partner of edge j is the first uncancelled edge after j that runs the
// other way.
void cancel_sorted(EdgeBuffer& e, std::vector<std::pair<std::uint64_t, int>>& order) {
    auto key = [](int a, int b) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) | static_cast<std::uint32_t>(b);
    };
    order.clear();
    for (int k = 1; k <= e.count; ++k) order.push_back({key(e.first[k], e.second[k]), k});
    std::sort(order.begin(), order.end());
    for (int j = 1; j <= e.count - 1; ++j) {
        if (e.cancelled(j)) continue;
        const std::uint64_t reverse = key(e.second[j], e.first[j]);
        auto it = std::lower_bound(order.begin(), order.end(), std::pair<std::uint64_t, int>{reverse, j + 1});
        while (it != order.end() && it->first == reverse && e.cancelled(it->second)) ++it;
        if (it == order.end() || it->first != reverse) continue;
        e.cancel(it->second);
        e.cancel(j);
    }
}

}  // namespace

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
    if (tPoints > 3) HowMany = BuildTriangles(n);
}

bool TDelaunay::PointInCircumcircle(double xp, double yp, dTriangle& t, double& xc, double& yc, double& r) {
    if (t.PreCalc == 1) {
        xc = t.xc;
        yc = t.yc;
        r = t.r;
        const double dx = xp - xc, dy = yp - yc;
        return dx * dx + dy * dy <= r * r;
    }
    const double x1 = Vertex[t.vv0].x, y1 = Vertex[t.vv0].y;
    const double x2 = Vertex[t.vv1].x, y2 = Vertex[t.vv1].y;
    const double x3 = Vertex[t.vv2].x, y3 = Vertex[t.vv2].y;
    if (std::fabs(y1 - y2) < kCircleEps && std::fabs(y2 - y3) < kCircleEps) {
        messages_.message("INCIRCUM - F - Points are coincident !!" + format_fixed(x1, 3) + "," + format_fixed(y1, 3));
        return false;
    }
    if (std::fabs(y2 - y1) < kCircleEps) {
        const double m2 = -(x3 - x2) / (y3 - y2);
        const double mx2 = (x2 + x3) / 2.0, my2 = (y2 + y3) / 2.0;
        xc = (x1 + x2) / 2.0;
        yc = m2 * (xc - mx2) + my2;
    } else if (std::fabs(y3 - y2) < kCircleEps) {
        const double m1 = -(x2 - x1) / (y2 - y1);
        const double mx1 = (x1 + x2) / 2.0, my1 = (y1 + y2) / 2.0;
        xc = (x2 + x3) / 2.0;
        yc = m1 * (xc - mx1) + my1;
    } else {
        const double m1 = -(x2 - x1) / (y2 - y1);
        const double m2 = -(x3 - x2) / (y3 - y2);
        const double mx1 = (x1 + x2) / 2.0, my1 = (y1 + y2) / 2.0;
        const double mx2 = (x2 + x3) / 2.0, my2 = (y2 + y3) / 2.0;
        if (m1 - m2 != 0.0) {
            xc = (m1 * mx1 - m2 * mx2 + my2 - my1) / (m1 - m2);
            yc = m1 * (xc - mx1) + my1;
        } else {  // parallel bisectors
            xc = (x1 + x2 + x3) / 3.0;
            yc = (y1 + y2 + y3) / 3.0;
        }
    }
    const double rx = x2 - xc, ry = y2 - yc;
    r = std::sqrt(rx * rx + ry * ry);
    t.xc = xc;
    t.yc = yc;
    t.r = r;
    t.PreCalc = 1;
    const double dx = xp - xc, dy = yp - yc;
    return dx * dx + dy * dy <= r * r;
}

int TDelaunay::BuildTriangles(int nvert) {
    double xmin = Vertex[1].x, ymin = Vertex[1].y;
    double xmax = xmin, ymax = ymin;
    for (int i = 2; i <= nvert; ++i) {
        if (Vertex[i].x < xmin) xmin = Vertex[i].x;
        if (Vertex[i].x > xmax) xmax = Vertex[i].x;
        if (Vertex[i].y < ymin) ymin = Vertex[i].y;
        if (Vertex[i].y > ymax) ymax = Vertex[i].y;
    }
    const double dx = xmax - xmin, dy = ymax - ymin;
    const double dmax = dx > dy ? dx : dy;
    const double xmid = std::trunc((xmax + xmin) / 2.0);
    const double ymid = std::trunc((ymax + ymin) / 2.0);
    Vertex[nvert + 1] = {xmid - 2.0 * dmax, ymid - dmax};
    Vertex[nvert + 2] = {xmid, ymid + 2.0 * dmax};
    Vertex[nvert + 3] = {xmid + 2.0 * dmax, ymid - dmax};

    // A planar triangulation of n points has fewer than 2n + 3 triangles;
    // the vector still grows if an insertion needs more.
    Triangle.assign(static_cast<size_t>(2) * nvert + 8, dTriangle{});
    Triangle[1] = {nvert + 1, nvert + 2, nvert + 3, 0, 0.0, 0.0, 0.0};
    int ntri = 1;
    // The triangles not yet complete, by slot.
    SlotSet open;
    open.insert(1);
    TriangleBook book(xmin, ymin, xmax, ymax, nvert);
    auto is_flat = [&](int a, int b, int c) {
        return std::fabs(Vertex[a].y - Vertex[b].y) < kCircleEps && std::fabs(Vertex[b].y - Vertex[c].y) < kCircleEps;
    };
    std::vector<int> fresh{book.create(1, is_flat(nvert + 1, nvert + 2, nvert + 3))};
    EdgeBuffer edges;
    std::vector<std::pair<std::uint64_t, int>> edge_order;
    double xc = 0.0, yc = 0.0, r = 0.0;  // kept between calls on purpose
    double xp = 0.0, yp = 0.0;

    enum Outcome { kLeft, kRetired, kRemoved };
    // One step of the sweep on slot j: the triangle retires (its circle lies
    // left of the point), goes (the point is in its circle; its edges are
    // buffered and the last triangle takes its slot) or stays.
    auto examine = [&](int j) -> Outcome {
        dTriangle& t = Triangle[j];
        const int id = book.id_of[j];
        bool inside;
        bool first_circle = false;
        if (t.PreCalc == 1) {
            xc = t.xc;
            yc = t.yc;
            r = t.r;
            const double dx = xp - xc, dy = yp - yc;
            inside = dx * dx + dy * dy <= r * r;
        } else {
            inside = PointInCircumcircle(xp, yp, t, xc, yc, r);
            first_circle = t.PreCalc == 1;
        }
        if (xc + r < xp) {
            open.erase(j);
            book.close(id, TriangleBook::kComplete);
            return kRetired;
        }
        if (!inside) {
            if (first_circle) book.circle_known(id, t.xc, t.yc, t.r);
            return kLeft;
        }
        edges.push(t.vv0, t.vv1);
        edges.push(t.vv1, t.vv2);
        edges.push(t.vv2, t.vv0);
        book.close(id, TriangleBook::kGone);
        Triangle[j] = Triangle[ntri];
        book.move(ntri, j);
        if (open.contains(ntri)) open.insert(j);
        else open.erase(j);
        open.erase(ntri);
        Triangle[ntri].PreCalc = 0;
        --ntri;
        return kRemoved;
    };

    // Every open triangle in slot order.
    auto plain_sweep = [&]() {
        int j = 0;
        while (true) {
            const int slot = open.next(j + 1);
            if (slot < 0 || slot > ntri) break;
            j = slot;
            if (examine(j) == kRemoved) --j;
            if (j >= ntri) break;
        }
    };

    // The same outcome visiting only the triangles that change: the new ones
    // (circle not yet known), those due to retire and those whose circle holds
    // the point. The others would only be looked at, which matters solely to
    // the circle values a flat triangle inherits, so this runs only while no
    // flat triangle is open, and ends with the values the plain sweep would
    // leave.
    std::vector<int> due;
    std::vector<int> due_slots;
    auto due_sweep = [&](int insertion) {
        due = fresh;
        while (!book.retire_queue.empty() && book.retire_queue.top().first < xp) {
            due.push_back(book.retire_queue.top().second);
            book.retire_queue.pop();
        }
        book.circles.holding(xp, yp, [&](int id) { return book.is_open(id); }, due);
        due_slots.clear();
        for (int id : due) {
            if (!book.is_open(id) || book.mark[id] == insertion) continue;
            book.mark[id] = insertion;
            due_slots.push_back(book.slot_of[id]);
        }
        std::sort(due_slots.begin(), due_slots.end());
        int last = 0;
        for (int slot : due_slots) {
            if (slot > ntri) break;
            int j = slot;
            bool ended = false;
            // A triangle moved into slot j is looked at next if it is due.
            while (open.contains(j) && book.mark[book.id_of[j]] == insertion) {
                book.mark[book.id_of[j]] = 0;
                last = j;
                const bool last_slot = j == ntri;
                if (examine(j) != kRemoved) break;
                if (last_slot) {
                    ended = true;
                    break;
                }
            }
            if (ended) break;
        }
        const int q = open.prev(ntri);
        if (q > 0 && q >= last) {
            xc = Triangle[q].xc;
            yc = Triangle[q].yc;
            r = Triangle[q].r;
        }
    };

    for (int i = 1; i <= nvert; ++i) {
        xp = Vertex[i].x;
        yp = Vertex[i].y;
        edges.clear();
        if (book.open_flat > 0) plain_sweep();
        else due_sweep(i);

        if (edges.count > kSortedCancelThreshold) cancel_sorted(edges, edge_order);
        else cancel_pairwise(edges);

        fresh.clear();
        for (int k = 1; k <= edges.count; ++k) {
            if (edges.cancelled(k)) continue;
            ++ntri;
            if (static_cast<size_t>(ntri) >= Triangle.size()) Triangle.resize(Triangle.size() * 2);
            Triangle[ntri] = {edges.first[k], edges.second[k], i, 0, 0.0, 0.0, 0.0};
            open.insert(ntri);
            fresh.push_back(book.create(ntri, is_flat(edges.first[k], edges.second[k], i)));
        }
    }

    // Drop every triangle that uses a corner of the super-triangle.
    int i = 0;
    do {
        ++i;
        const dTriangle& t = Triangle[i];
        if (t.vv0 > nvert || t.vv1 > nvert || t.vv2 > nvert) {
            Triangle[i].vv0 = Triangle[ntri].vv0;
            Triangle[i].vv1 = Triangle[ntri].vv1;
            Triangle[i].vv2 = Triangle[ntri].vv2;
            --i;
            --ntri;
        }
    } while (i < ntri);
    return ntri;
}

}  // namespace nuv
