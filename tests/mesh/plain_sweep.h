#pragma once
// The triangulator's sweep written out plainly for the tests: every triangle
// slot examined on every insertion, edges cancelled pairwise. The
// triangulator must give exactly this triangle order.

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "mesh/delaunay.h"

namespace nuv::test {

// A triangle as its corners (ax, ay, bx, by, cx, cy).
using Tri = std::tuple<double, double, double, double, double, double>;

// `coincident` counts the circle tests on triangles whose corners share a row.
inline std::vector<Tri> reference_triangulate(std::vector<dVertex> v, int* coincident) {
    const int n = static_cast<int>(v.size());
    v.insert(v.begin(), dVertex{});
    v.resize(n + 4);
    if (n >= 1) TDelaunay::QuickSort(v, 1, n);
    if (n < 3) return {};
    struct T {
        int a, b, c;
        bool pre = false, done = false;
        double xc = 0, yc = 0, r = 0;
    };
    double xmin = v[1].x, xmax = v[1].x, ymin = v[1].y, ymax = v[1].y;
    for (int i = 2; i <= n; ++i) {
        xmin = std::min(xmin, v[i].x), xmax = std::max(xmax, v[i].x);
        ymin = std::min(ymin, v[i].y), ymax = std::max(ymax, v[i].y);
    }
    const double dmax = std::max(xmax - xmin, ymax - ymin);
    const double xm = std::trunc((xmax + xmin) / 2), ym = std::trunc((ymax + ymin) / 2);
    v[n + 1] = {xm - 2 * dmax, ym - dmax};
    v[n + 2] = {xm, ym + 2 * dmax};
    v[n + 3] = {xm + 2 * dmax, ym - dmax};
    std::vector<T> t(8 * n + 16);
    t[1] = {n + 1, n + 2, n + 3};
    int ntri = 1;
    double xc = 0, yc = 0, r = 0;
    for (int i = 1; i <= n; ++i) {
        std::vector<std::pair<int, int>> e;
        int j = 0;
        do {
            ++j;
            if (t[j].done) continue;
            T& tr = t[j];
            bool inc = false;
            if (!tr.pre) {
                const double x1 = v[tr.a].x, y1 = v[tr.a].y, x2 = v[tr.b].x, y2 = v[tr.b].y, x3 = v[tr.c].x,
                             y3 = v[tr.c].y;
                if (std::fabs(y1 - y2) < 1e-6 && std::fabs(y2 - y3) < 1e-6) {
                    ++*coincident;  // no circle: xc, yc, r keep the last values
                } else {
                    const double m1 = -(x2 - x1) / (y2 - y1), m2 = -(x3 - x2) / (y3 - y2);
                    if (std::fabs(y2 - y1) < 1e-6) {
                        xc = (x1 + x2) / 2;
                        yc = m2 * (xc - (x2 + x3) / 2) + (y2 + y3) / 2;
                    } else if (std::fabs(y3 - y2) < 1e-6) {
                        xc = (x2 + x3) / 2;
                        yc = m1 * (xc - (x1 + x2) / 2) + (y1 + y2) / 2;
                    } else if (m1 - m2 != 0) {
                        xc = (m1 * ((x1 + x2) / 2) - m2 * ((x2 + x3) / 2) + (y2 + y3) / 2 - (y1 + y2) / 2) / (m1 - m2);
                        yc = m1 * (xc - (x1 + x2) / 2) + (y1 + y2) / 2;
                    } else {
                        xc = (x1 + x2 + x3) / 3;
                        yc = (y1 + y2 + y3) / 3;
                    }
                    r = std::sqrt((x2 - xc) * (x2 - xc) + (y2 - yc) * (y2 - yc));
                    tr.xc = xc, tr.yc = yc, tr.r = r, tr.pre = true;
                    const double dx = v[i].x - xc, dy = v[i].y - yc;
                    inc = dx * dx + dy * dy <= r * r;
                }
            } else {
                xc = tr.xc, yc = tr.yc, r = tr.r;
                const double dx = v[i].x - xc, dy = v[i].y - yc;
                inc = dx * dx + dy * dy <= r * r;
            }
            if (xc + r < v[i].x) {
                tr.done = true;
            } else if (inc) {
                e.push_back({tr.a, tr.b});
                e.push_back({tr.b, tr.c});
                e.push_back({tr.c, tr.a});
                t[j] = t[ntri];
                t[ntri].pre = false;
                --j;
                --ntri;
            }
        } while (j < ntri);
        for (size_t a = 0; a + 1 < e.size(); ++a)
            for (size_t b = a + 1; b < e.size(); ++b)
                if (e[a].first != 0 && e[b].first != 0 && e[a].first == e[b].second && e[a].second == e[b].first) {
                    e[a] = e[b] = {0, 0};
                    break;
                }
        for (auto [a, b] : e) {
            if (a == 0) continue;
            if (static_cast<size_t>(ntri) + 1 >= t.size()) t.resize(2 * t.size());  // duplicate points
            t[++ntri] = {a, b, i};
        }
    }
    int i = 0;
    do {
        ++i;
        if (t[i].a > n || t[i].b > n || t[i].c > n) {
            t[i] = t[ntri];
            --i;
            --ntri;
        }
    } while (i < ntri);
    std::vector<Tri> out;
    for (int j = 1; j <= ntri; ++j)
        out.emplace_back(v[t[j].a].x, v[t[j].a].y, v[t[j].b].x, v[t[j].b].y, v[t[j].c].x, v[t[j].c].y);
    return out;
}

}  // namespace nuv::test
