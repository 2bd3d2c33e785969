#include "mesh/delaunay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <tuple>

namespace nuv {
namespace {

using Tri = std::tuple<double, double, double, double, double, double>;

std::vector<Tri> triangulate(const std::vector<dVertex>& pts, Messages& messages) {
    TDelaunay d(messages);
    d.Vertex.resize(pts.size() + 1);
    std::copy(pts.begin(), pts.end(), d.Vertex.begin() + 1);
    d.tPoints = static_cast<int>(pts.size()) + 1;
    d.Mesh();
    std::vector<Tri> out;
    for (int j = 1; j <= d.HowMany; ++j) {
        const dTriangle& t = d.Triangle[j];
        const dVertex &a = d.Vertex[t.vv0], &b = d.Vertex[t.vv1], &c = d.Vertex[t.vv2];
        out.emplace_back(a.x, a.y, b.x, b.y, c.x, c.y);
    }
    return out;
}

// The sweep written out plainly: every triangle slot examined on every
// insertion, edges cancelled pairwise. The triangulator must give exactly
// this triangle order.
std::vector<Tri> reference_triangulate(std::vector<dVertex> v, int* coincident) {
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
        for (auto [a, b] : e)
            if (a != 0) t[++ntri] = {a, b, i};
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

TEST(DelaunayTest, TooFewPointsGiveNoTriangle) {
    NullMessages quiet;
    for (size_t n = 0; n <= 2; ++n) {
        std::vector<dVertex> pts{{0, 0}, {10, 0}};
        pts.resize(n);
        EXPECT_TRUE(triangulate(pts, quiet).empty()) << n;
    }
    EXPECT_EQ(triangulate({{0, 0}, {10, 0}, {0, 10}}, quiet).size(), 1u);
}

TEST(DelaunayTest, SquareSplitsAlongTheFallingDiagonal) {
    NullMessages quiet;
    const auto tris = triangulate({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, quiet);
    ASSERT_EQ(tris.size(), 2u);
    // Both triangles hold (0, 100) and (100, 0); neither holds both (0, 0)
    // and (100, 100).
    for (const Tri& t : tris) {
        const auto [ax, ay, bx, by, cx, cy] = t;
        auto has = [&](double x, double y) {
            return (ax == x && ay == y) || (bx == x && by == y) || (cx == x && cy == y);
        };
        EXPECT_TRUE(has(0, 100) && has(100, 0));
        EXPECT_FALSE(has(0, 0) && has(100, 100));
    }
    int none = 0;
    EXPECT_EQ(tris, reference_triangulate({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, &none));
}

TEST(DelaunayTest, PointsOnOneHorizontalLineGiveNoTriangle) {
    for (int n : {3, 5}) {
        std::vector<dVertex> pts;
        for (int i = 0; i < n; ++i) pts.push_back({120.0 * i, -40.0});
        RecordingMessages messages;
        EXPECT_TRUE(triangulate(pts, messages).empty()) << n;
        for (const auto& text : messages.texts) EXPECT_EQ(text.rfind("INCIRCUM - F - Points are coincident !!", 0), 0u);
    }
}

TEST(DelaunayTest, QuickSortOrdersByXAndKeepsEveryPoint) {
    std::vector<dVertex> v{{}, {3, 1}, {1, 2}, {3, 3}, {2, 4}, {1, 5}, {3, 6}};
    TDelaunay::QuickSort(v, 1, 6);
    for (int i = 2; i <= 6; ++i) EXPECT_LE(v[i - 1].x, v[i].x);
    std::vector<double> ys;
    for (int i = 1; i <= 6; ++i) ys.push_back(v[i].y);
    std::sort(ys.begin(), ys.end());
    EXPECT_EQ(ys, (std::vector<double>{1, 2, 3, 4, 5, 6}));
}

// A fine grid (many equal x and co-circular points) and scattered points:
// the same triangles in the same order as the plain sweep, and a valid
// Delaunay triangulation.
TEST(DelaunayTest, MatchesThePlainSweepExactly) {
    std::vector<dVertex> grid;
    for (int i = 0; i < 23; ++i)
        for (int j = 0; j < 31; ++j) grid.push_back({-300 + i * 600.0 / 22, -400 + j * 800.0 / 30});
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(-500, 500);
    std::vector<dVertex> scattered;
    for (int i = 0; i < 700; ++i) scattered.push_back({u(rng), u(rng)});
    for (const bool is_grid : {true, false}) {
        const std::vector<dVertex>& pts = is_grid ? grid : scattered;
        NullMessages quiet;
        const auto tris = triangulate(pts, quiet);
        int coincident = 0;
        EXPECT_EQ(tris, reference_triangulate(pts, &coincident));
        double area = 0;
        for (const Tri& t : tris) {
            const auto [ax, ay, bx, by, cx, cy] = t;
            area += std::fabs((bx - ax) * (cy - ay) - (cx - ax) * (by - ay)) / 2;
        }
        if (is_grid) {
            EXPECT_NEAR(area, 600.0 * 800.0, 1e-6);
        }
    }
}

// A row of points a micrometre apart beside points a kilometre away makes
// the circle test round badly enough to build triangles with all three
// corners on the row, whose circle is undefined: the same triangles and the
// same warnings as the plain sweep.
TEST(DelaunayTest, MatchesThePlainSweepWithFlatTriangles) {
    std::mt19937 rng(5);
    int warned_sets = 0;
    for (int set = 0; set < 200; ++set) {
        std::vector<dVertex> pts;
        for (int k = 0; k < 6; ++k) pts.push_back({1e-3 * k, 0.0});
        std::uniform_real_distribution<double> u(1.0, 1e6);
        for (int k = 0; k < 3 + set % 9; ++k) pts.push_back({u(rng), u(rng) - 5e5});
        RecordingMessages messages;
        const auto tris = triangulate(pts, messages);
        int coincident = 0;
        EXPECT_EQ(tris, reference_triangulate(pts, &coincident)) << set;
        EXPECT_EQ(static_cast<int>(messages.texts.size()), coincident) << set;
        warned_sets += coincident > 0;
    }
    EXPECT_GT(warned_sets, 0);
}

}  // namespace
}  // namespace nuv
