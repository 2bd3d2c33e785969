/*
 * Holds PolygonIndex::side() to the answer of PointInPolygon, the reference, on outlines full of
 * awkward points. Two more tests are about cost: how many edges one query looks at for a kind and
 * an unkind outline, and that mesh_section turns down an outline whose work is too large before it
 * makes fibres. comb() gives the unkind outline, since a level line through its teeth meets nearly
 * every edge.
 */
#include "mesh/polygon_index.h"

#include <gtest/gtest.h>

#include <random>

#include "builders/concrete_layouts.h"
#include "commands/mesh_size_input.h"
#include "mesh/mesh_section.h"
#include "model/properties.h"

namespace nuv {
namespace {

TPOLYSHAPE shape(const std::vector<TPOS>& pts) {
    TPOLYSHAPE p;
    p.NPOINT = static_cast<int>(pts.size());
    p.PT = pts;
    // A spare element follows the last vertex. NPOINT does not count it, and edge loops wrap with
    // % NPOINT instead of reading it.
    p.PT.push_back({});
    return p;
}

// n teeth of height h along X, closed below: every edge spans the height.
TPOLYSHAPE comb(int n, double pitch, double h) {
    // The outline has n + 3 vertices: n + 1 along the teeth and two below, so comb(300, ...) has
    // 303.
    std::vector<TPOS> pts;
    for (int i = 0; i <= n; ++i) pts.push_back({i * pitch, i % 2 == 0 ? 0.0 : h});
    pts.push_back({n * pitch, -h});
    pts.push_back({0.0, -h});
    return shape(pts);
}

// Steps with horizontal edges and a repeated vertex.
TPOLYSHAPE stairs() {
    std::vector<TPOS> pts{{0, 0}};
    for (int i = 1; i <= 40; ++i) {
        pts.push_back({i * 10.0, (i - 1) * 5.0});
        pts.push_back({i * 10.0, i * 5.0});
        // The point (200, 100) is entered twice, which makes an edge of zero length.
        if (i == 20) pts.push_back({i * 10.0, i * 5.0});
    }
    pts.push_back({0, 200});
    return shape(pts);
}

TEST(PolygonIndexTest, AnswersAsTheWalkOverEveryEdgeDoes) {
    const TPOLYSHAPE polygons[] = {circle_outline(400.0, 5000), comb(300, 3.0, 50.0), stairs(),
                                   shape({{0, 0}, {10, 0}, {10, 10}})};
    std::mt19937 random(7);
    for (const TPOLYSHAPE& p : polygons) {
        const PolygonIndex index(p);
        std::vector<TPOS> points;
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        for (int i = 0; i < p.NPOINT; ++i) {
            const TPOS& a = p.PT[i];
            const TPOS& b = p.PT[(i + 1) % p.NPOINT];
            points.push_back(a);                                  // vertices
            points.push_back({(a.X + b.X) / 2, (a.Y + b.Y) / 2});  // on (or next to) edges
            points.push_back({a.X - 1.0, a.Y});                   // level with a vertex
            x0 = std::min(x0, a.X), x1 = std::max(x1, a.X), y0 = std::min(y0, a.Y), y1 = std::max(y1, a.Y);
        }
        std::uniform_real_distribution<double> ux(x0 - 5, x1 + 5), uy(y0 - 5, y1 + 5);
        for (int k = 0; k < 5000; ++k) points.push_back({ux(random), uy(random)});
        // Every comparison with a NaN is false, so the index must still end up with the same
        // answer as the walk.
        points.push_back({0.5 * (x0 + x1), NAN});
        int inside = 0, boundary = 0;
        for (const TPOS& q : points) {
            const int expected = PointInPolygon(p.PT.data(), p.NPOINT, q);
            ASSERT_EQ(index.side(q), expected) << p.NPOINT << " vertices, point " << q.X << ", " << q.Y;
            inside += expected == kInsidePolygon;
            boundary += expected == kOnPolygonBoundary;
        }
        // Agreement would prove little if no point had been inside or on the boundary.
        EXPECT_GT(inside, 0);
        EXPECT_GT(boundary, 0);
    }
}

TEST(PolygonIndexTest, ACircleIsTestedAgainstAFewEdgesAndACombAgainstAll) {
    EXPECT_LT(PolygonIndex(circle_outline(400.0, 100000)).edges_per_query(), 10.0);
    EXPECT_GT(PolygonIndex(comb(10000, 3.0, 50.0)).edges_per_query(), 1000.0);
}

TEST(PolygonIndexTest, AMeshThatWouldTakeMinutesIsRefusedNamingItsSize) {
    Model m;
    m.CONC_POLY = comb(100000, 1.0, 1000.0);
    CALC_POLY_CENTER_POINT(m);
    NullMessages quiet;
    try {
        mesh_section(m, read_mesh_size("1000"), quiet);
        ADD_FAILURE() << "meshed";
    } catch (const MeshRefused& e) {
        // rfind from position 0 matches only at the start of the message. The count is 100000 + 3
        // vertices.
        EXPECT_EQ(std::string(e.what()).rfind("The section's 100003 polygon vertices against about", 0), 0u) << e.what();
        EXPECT_NE(std::string(e.what()).find("would take more than a minute to mesh"), std::string::npos);
    }
    EXPECT_EQ(m.NFIB, 0);
}

}  // namespace
}  // namespace nuv
