#include "mesh/delaunay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <tuple>

#include "mesh/plain_sweep.h"
#include "mesh/triangulation_check.h"

namespace nuv {
namespace {

using test::Tri;
using test::reference_triangulate;

struct Result {
    std::vector<Tri> tris;
    std::string fault;  // of the invariant; empty when it holds
};

Result triangulate(const std::vector<dVertex>& pts, Messages& messages) {
    TDelaunay d(messages);
    d.Vertex.resize(pts.size() + 1);
    std::copy(pts.begin(), pts.end(), d.Vertex.begin() + 1);
    d.tPoints = static_cast<int>(pts.size()) + 1;
    d.Mesh();
    Result r;
    for (int j = 1; j <= d.HowMany; ++j) {
        const dTriangle& t = d.Triangle[j];
        const dVertex &a = d.Vertex[t.vv0], &b = d.Vertex[t.vv1], &c = d.Vertex[t.vv2];
        r.tris.emplace_back(a.x, a.y, b.x, b.y, c.x, c.y);
    }
    if (d.tPoints > 3) r.fault = triangulation_fault(d.Vertex, d.tPoints - 1, d.Triangle, d.HowMany);
    return r;
}

// The triangulator against the plain sweep, triangles, order and warnings,
// and against the invariant.
void expect_as_plain_sweep(const std::vector<dVertex>& pts, const std::string& what) {
    RecordingMessages messages;
    const Result r = triangulate(pts, messages);
    int coincident = 0;
    EXPECT_EQ(r.tris, reference_triangulate(pts, &coincident)) << what;
    EXPECT_EQ(static_cast<int>(messages.texts.size()), coincident) << what;
    EXPECT_EQ(r.fault, "") << what;
}

std::vector<dVertex> ring(int n, double r, double cx = 0, double cy = 0) {
    std::vector<dVertex> pts;
    for (int i = 1; i <= n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

TEST(DelaunayTest, TooFewPointsGiveNoTriangle) {
    NullMessages quiet;
    for (size_t n = 0; n <= 2; ++n) {
        std::vector<dVertex> pts{{0, 0}, {10, 0}};
        pts.resize(n);
        EXPECT_TRUE(triangulate(pts, quiet).tris.empty()) << n;
    }
    EXPECT_EQ(triangulate({{0, 0}, {10, 0}, {0, 10}}, quiet).tris.size(), 1u);
}

TEST(DelaunayTest, SquareSplitsAlongTheFallingDiagonal) {
    NullMessages quiet;
    const auto tris = triangulate({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, quiet).tris;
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
        EXPECT_TRUE(triangulate(pts, messages).tris.empty()) << n;
        EXPECT_TRUE(messages.texts.empty()) << n;
    }
}

// Corners within a micrometre of one row that do not lie on one line make a
// thin but sound triangle along the hull, which the super-triangle would take
// (its circle reaches past a corner), and the warning of points in one row.
TEST(DelaunayTest, ATriangleOnOneRowWarnsOnce) {
    RecordingMessages messages;
    const Result r = triangulate({{0, 0}, {1, 5e-7}, {2, 0}, {1, 3}}, messages);
    EXPECT_EQ(r.tris.size(), 3u);
    EXPECT_EQ(r.fault, "");
    EXPECT_EQ(messages.texts, std::vector<std::string>{"INCIRCUM - F - Points are coincident !!0.000,0.000"});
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

// A fine grid (many equal x and co-circular points) and scattered points.
TEST(DelaunayTest, MatchesThePlainSweepExactly) {
    std::vector<dVertex> grid;
    for (int i = 0; i < 23; ++i)
        for (int j = 0; j < 31; ++j) grid.push_back({-300 + i * 600.0 / 22, -400 + j * 800.0 / 30});
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(-500, 500);
    std::vector<dVertex> scattered;
    for (int i = 0; i < 700; ++i) scattered.push_back({u(rng), u(rng)});
    expect_as_plain_sweep(grid, "grid");
    expect_as_plain_sweep(scattered, "scattered");
}

// Point sets whose circle and side tests are undecided in floating point,
// and points the super-triangle as first placed would not hold.
TEST(DelaunayTest, DegenerateSetsMatchThePlainSweepAndCoverTheirHull) {
    std::vector<dVertex> row, duplicates, rings, tiny, far_off;
    for (int i = 0; i < 60; ++i) row.push_back({0.5 * i, 7.0});
    row.push_back({12.0, 40.0});
    row.push_back({3.0, -25.0});
    for (int i = 0; i < 300; ++i) duplicates.push_back({0.25 * (i * 7 % 5), 0.5 * (i * 3 % 4)});
    for (int k = 1; k <= 4; ++k)
        for (const dVertex& p : ring(24 * k, 100.0 * k)) rings.push_back(p);
    for (int i = 0; i < 12; ++i) tiny.push_back({2.7 + 1e-9 * (i % 4), -3.3 + 1e-9 * (i / 4)});
    far_off = {{1e29, 0}, {-1e29, 5}, {0, 1e29}, {3, 4}, {NAN, 1}, {1e300, 2}, {1e-300, 3}};
    const std::pair<const char*, std::vector<dVertex>> sets[] = {
        {"row with two points off it", row},
        {"a few points, each many times", duplicates},
        {"the same point three times", {{5, 5}, {5, 5}, {5, 5}}},
        {"pentagon", ring(5, 400)},
        {"200-gon", ring(200, 400)},
        {"1000-gon, whose walks start near each point", ring(1000, 400)},
        {"concentric rings", rings},
        {"ring off the origin", ring(64, 0.3, 1e5, -2e4)},
        {"a nanometre lattice", tiny},
        {"huge, tiny and undefined coordinates", far_off},
    };
    for (const auto& [what, pts] : sets) expect_as_plain_sweep(pts, what);
}

TEST(DelaunayTest, RegularPolygonsSplitIntoTheFewestTriangles) {
    NullMessages quiet;
    for (int n = 3; n <= 64; ++n) {
        const Result r = triangulate(ring(n, 400), quiet);
        EXPECT_EQ(r.tris.size(), static_cast<size_t>(n - 2)) << n;
        EXPECT_EQ(r.fault, "") << n;
    }
}

// A row of points a micrometre apart beside points a kilometre away gives
// circles with centres far off the row.
TEST(DelaunayTest, MatchesThePlainSweepBesideARowOfClosePoints) {
    std::mt19937 rng(5);
    for (int set = 0; set < 200; ++set) {
        std::vector<dVertex> pts;
        for (int k = 0; k < 6; ++k) pts.push_back({1e-3 * k, 0.0});
        std::uniform_real_distribution<double> u(1.0, 1e6);
        for (int k = 0; k < 3 + set % 9; ++k) pts.push_back({u(rng), u(rng) - 5e5});
        expect_as_plain_sweep(pts, "set " + std::to_string(set));
    }
}

// Two columns of points on a coarse lattice less than a unit across, just
// below y = 0: the super-triangle's centre, cut to a whole number, lands so
// that its bottom side runs through a row of points or above it. Duplicate
// points and repeated x and y come with the lattice.
TEST(DelaunayTest, MatchesThePlainSweepOnTinyLattices) {
    std::mt19937 rng(11);
    const double widths[] = {0.1, 0.2, 0.25, 0.5, 1.0};
    for (int set = 0; set < 10000; ++set) {
        const double w = widths[rng() % 5], step = 0.125 * (1 + rng() % 2);
        const double x0 = 0.125 * (static_cast<int>(rng() % 25) - 12), y0 = -0.125 * (rng() % 13);
        std::vector<dVertex> pts;
        for (int k = 0; k < 4 + set % 9; ++k) pts.push_back({x0 + w * (rng() % 2), y0 - step * (rng() % 5)});
        expect_as_plain_sweep(pts, "set " + std::to_string(set));
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace nuv
