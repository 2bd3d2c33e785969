#include "mesh/delaunay.h"

#include <cmath>
#include <utility>

#include "common/format.h"
#include "mesh/delaunay_sweep.h"

namespace nuv {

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
    if (std::fabs(y1 - y2) < kCoincidentEps && std::fabs(y2 - y3) < kCoincidentEps) {
        messages_.message("INCIRCUM - F - Points are coincident !!" + format_fixed(x1, 3) + "," + format_fixed(y1, 3));
        return false;
    }
    if (std::fabs(y2 - y1) < kCoincidentEps) {
        const double m2 = -(x3 - x2) / (y3 - y2);
        const double mx2 = (x2 + x3) / 2.0, my2 = (y2 + y3) / 2.0;
        xc = (x1 + x2) / 2.0;
        yc = m2 * (xc - mx2) + my2;
    } else if (std::fabs(y3 - y2) < kCoincidentEps) {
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

    InsertionSweep sweep(*this, nvert, xmin, ymin, xmax, ymax);
    for (int i = 1; i <= nvert; ++i) sweep.insert(i);
    return sweep.finish();
}

}  // namespace nuv
