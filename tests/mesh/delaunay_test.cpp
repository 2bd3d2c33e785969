#include "mesh/delaunay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <tuple>

#include "mesh/plain_sweep.h"

namespace nuv {
namespace {

using test::Tri;
using test::reference_triangulate;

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

// Two columns of points on a coarse lattice less than a unit across, just
// below y = 0: the super-triangle's centre, cut to a whole number, lands so
// that its bottom row runs through a row of points, which makes triangles
// with all corners on that row, and the older triangles retire so early that
// such a triangle can be the first one looked at in an insertion. It then
// takes the circle the previous insertion looked at last, and that circle
// decides whether it retires or is warned about again. Duplicate points and
// repeated x and y come with the lattice.
TEST(DelaunayTest, MatchesThePlainSweepOnTinyLattices) {
    std::mt19937 rng(11);
    const double widths[] = {0.1, 0.2, 0.25, 0.5, 1.0};
    int warned_sets = 0;
    for (int set = 0; set < 10000; ++set) {
        const double w = widths[rng() % 5], step = 0.125 * (1 + rng() % 2);
        const double x0 = 0.125 * (static_cast<int>(rng() % 25) - 12), y0 = -0.125 * (rng() % 13);
        std::vector<dVertex> pts;
        for (int k = 0; k < 4 + set % 9; ++k) pts.push_back({x0 + w * (rng() % 2), y0 - step * (rng() % 5)});
        RecordingMessages messages;
        const auto tris = triangulate(pts, messages);
        int coincident = 0;
        ASSERT_EQ(tris, reference_triangulate(pts, &coincident)) << set;
        ASSERT_EQ(static_cast<int>(messages.texts.size()), coincident) << set;
        warned_sets += coincident > 0;
    }
    EXPECT_GT(warned_sets, 0);
}

}  // namespace
}  // namespace nuv
