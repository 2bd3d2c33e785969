#include "mesh/mesh_nodes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "mesh/geometer.h"
#include "builders/typical_section.h"
#include "mesh/mesh_fixtures.h"
#include "view/view_fit.h"

namespace nuv {
namespace {

using test::polygon;
using test::rectangle8;

void prepare(Model& m, double mesh_size) {
    m.MESH_SIZE = mesh_size;
    CALC_POLY_ZONE(m, 800, 600);
    GEN_MESH_GRID_NODE(m);
    GEN_MESH_CONC_LINE_NODE(m);
    if (m.NSTEELSEC > 0) GEN_MESH_STEEL_LINE_NODE(m);
    GEN_MESH_KEY_NODE(m);
}

TEST(MeshNodesTest, RectangleAtMesh100) {
    Model m;
    test::set_outline(m, rectangle8(600, 800));
    prepare(m, 100);

    EXPECT_EQ(m.NGRIDNODE, 8 * 10);
    EXPECT_DOUBLE_EQ(m.GRID_NODE[2].PY - m.GRID_NODE[1].PY, 800.0 / 9);
    EXPECT_DOUBLE_EQ(m.GRID_NODE[11].PX - m.GRID_NODE[1].PX, 600.0 / 7);
    // Edges of 400 up the left side get 3 points, edges of 300 along the top 2.
    ASSERT_EQ(m.NCONCNODE, 4 * 3 + 4 * 2);
    EXPECT_DOUBLE_EQ(m.CONC_NODE[1].PY, -300);
    EXPECT_DOUBLE_EQ(m.CONC_NODE[7].PX, -200);
    EXPECT_EQ(m.NKEYNODE, 8);

    CHECK_MESH_POINT(m);
    int used = 0;
    for (int i = 1; i <= m.NGRIDNODE; ++i) {
        const TNODE& g = m.GRID_NODE[i];
        double nearest = 1e300;
        for (const auto* set : {&m.CONC_NODE, &m.KEY_NODE}) {
            const int n = set == &m.CONC_NODE ? m.NCONCNODE : m.NKEYNODE;
            for (int k = 1; k <= n; ++k) nearest = std::min(nearest, std::hypot(g.PX - (*set)[k].PX, g.PY - (*set)[k].PY));
        }
        const bool inside = PointInPolygon(m.CONC_POLY.PT.data(), 8, {g.PX, g.PY}) == kInsidePolygon;
        EXPECT_EQ(g.USED, inside && nearest > 80.0) << i;
        used += g.USED;
    }
    EXPECT_EQ(used, 6 * 8);  // every boundary node is more than 80 from the inner grid

    GEN_MEHS_MASS_NODE(m);
    EXPECT_EQ(m.NMESHNODE, used + 20 + 8);
}

TEST(MeshNodesTest, EdgesSplitByRoundHalfEven) {
    struct Case {
        double length;
        long long points;
    } cases[] = {{149, 0}, {150, 1}, {249, 1}, {250, 1}, {251, 2}, {350, 3}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(edge_interior_points(c.length, 100), c.points) << c.length;

    Model m;
    test::set_outline(m, polygon({{0, 0}, {350, 0}, {350, 1}}));
    prepare(m, 100);
    ASSERT_GE(m.NCONCNODE, 3);
    for (int h = 1; h <= 3; ++h) {
        EXPECT_DOUBLE_EQ(m.CONC_NODE[h].PX, 87.5 * h);
        EXPECT_DOUBLE_EQ(m.CONC_NODE[h].PY, 0.0);
    }
}

TEST(MeshNodesTest, RepeatedNodesMergeFirstOneWins) {
    Model m;
    // Vertex 1 repeats vertex 0 within the tolerance; the core polyline
    // shares the outline's corners.
    test::set_outline(m, polygon({{0, 0}, {0.00005, -0.00005}, {400, 0}, {400, 400}, {0, 400}}));
    test::add_core(m, polygon({{0, 0}, {400, 0}, {400, 400}, {0, 400}}));
    prepare(m, 100);
    CHECK_MESH_POINT(m);
    GEN_MEHS_MASS_NODE(m);
    int at_origin = 0;
    for (int i = 1; i <= m.NMESHNODE; ++i)
        if (std::fabs(m.MESH_NODE[i].PX) < 1e-4 && std::fabs(m.MESH_NODE[i].PY) < 1e-4) {
            ++at_origin;
            EXPECT_EQ(m.MESH_NODE[i].PX, 0.0);  // the earlier of the two
        }
    EXPECT_EQ(at_origin, 1);
    for (int i = 1; i <= m.NMESHNODE; ++i)
        for (int j = i + 1; j <= m.NMESHNODE; ++j)
            EXPECT_FALSE(std::fabs(m.MESH_NODE[i].PX - m.MESH_NODE[j].PX) < 1e-4 &&
                         std::fabs(m.MESH_NODE[i].PY - m.MESH_NODE[j].PY) < 1e-4);
}

// The bucketed filters against the plain all-pairs ones on a section with
// openings, steel and a core polyline whose nodes come near the grid.
TEST(MeshNodesTest, FiltersMatchThePlainAllPairsScan) {
    Model m;
    build_default_rectangle_column(m);
    test::add_steel(m, test::i_shape(400, 300, 25, 15, 13.3, -7.1));
    test::add_opening(m, test::rectangle4(97, 63, 211, 303));
    prepare(m, 23.7);
    CHECK_MESH_POINT(m);
    const std::vector<TNODE> grid = m.GRID_NODE;

    std::vector<bool> expect_used(m.NGRIDNODE + 1);
    for (int i = 1; i <= m.NGRIDNODE; ++i) {
        const TNODE& g = grid[i];
        bool keep = PointInPolygon(m.CONC_POLY.PT.data(), m.CONC_POLY.NPOINT, {g.PX, g.PY}) == kInsidePolygon;
        auto near = [&](const std::vector<TNODE>& set, int n) {
            for (int k = 1; k <= n; ++k)
                if (std::sqrt((g.PX - set[k].PX) * (g.PX - set[k].PX) + (g.PY - set[k].PY) * (g.PY - set[k].PY)) <=
                    0.8 * m.MESH_SIZE)
                    return true;
            return false;
        };
        if (near(m.KEY_NODE, m.NKEYNODE) || near(m.CONC_NODE, m.NCONCNODE) || near(m.STEEL_NODE, m.NSTEELNODE))
            keep = false;
        expect_used[i] = keep;
        EXPECT_EQ(grid[i].USED, keep) << i;
    }

    GEN_MEHS_MASS_NODE(m);
    std::vector<TNODE> expected;
    for (const auto& [set, n] : {std::pair{&m.GRID_NODE, m.NGRIDNODE}, {&m.CONC_NODE, m.NCONCNODE},
                                 {&m.STEEL_NODE, m.NSTEELNODE}, {&m.KEY_NODE, m.NKEYNODE}})
        for (int k = 1; k <= n; ++k) {
            const TNODE& p = (*set)[k];
            if (!p.USED) continue;
            bool repeat = false;
            for (const TNODE& q : expected) repeat = repeat || (std::fabs(q.PX - p.PX) < 1e-4 && std::fabs(q.PY - p.PY) < 1e-4);
            if (!repeat) expected.push_back(p);
        }
    ASSERT_EQ(m.NMESHNODE, static_cast<int>(expected.size()));
    for (int i = 1; i <= m.NMESHNODE; ++i) {
        EXPECT_EQ(m.MESH_NODE[i].PX, expected[i - 1].PX) << i;
        EXPECT_EQ(m.MESH_NODE[i].PY, expected[i - 1].PY) << i;
    }
}

}  // namespace
}  // namespace nuv
