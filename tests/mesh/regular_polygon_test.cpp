// Sections whose vertices lie on one circle, with the coordinates the
// builders compute (cosines and sines at full precision): many circle tests
// are (nearly) undecided there, and the fibres must still cover every
// polygon exactly once.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "builders/concrete_layouts.h"
#include "builders/steel_section.h"
#include "builders/typical_section.h"
#include "commands/mesh_size_input.h"
#include "mesh/delaunay.h"
#include "mesh/mesh_fixtures.h"
#include "mesh/mesh_section.h"
#include "mesh/triangulation_check.h"

namespace nuv {
namespace {

double polygon_area(const TPOLYSHAPE& p) {
    double twice = 0;
    for (int i = 0; i < p.NPOINT; ++i) {
        const TPOS &a = p.PT[i], &b = p.PT[(i + 1) % p.NPOINT];
        twice += a.X * b.Y - b.X * a.Y;
    }
    return std::fabs(twice) / 2;
}

double area_of_kind(const Model& m, int ty) {
    double a = 0;
    for (int i = 1; i <= m.NFIB; ++i)
        if (m.FIB[i].TY == ty) a += m.FIB[i].AREA;
    return a;
}

// The mesh nodes triangulated again, checked against the invariant.
std::string node_triangulation_fault(const Model& m) {
    NullMessages quiet;
    TDelaunay d(quiet);
    d.Vertex.resize(static_cast<size_t>(m.NMESHNODE) + 4);
    for (int i = 1; i <= m.NMESHNODE; ++i) d.Vertex[i] = {m.MESH_NODE[i].PX, m.MESH_NODE[i].PY};
    d.tPoints = m.NMESHNODE + 1;
    d.Mesh();
    if (d.HowMany != m.NSHELL) return "the mesh has other triangles than its nodes";
    return triangulation_fault(d.Vertex, m.NMESHNODE, d.Triangle, d.HowMany);
}

Model regular_polygon(int sides) {
    Model m;
    test::set_outline(m, circle_outline(400.0, sides));
    return m;
}

void expect_exact(double actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, 1e-9 * expected) << what;
}

// Every regular polygon outline is covered exactly once at every mesh size,
// from nodes on its vertices only to a fine grid.
TEST(RegularPolygonMeshTest, EveryOutlineIsCoveredExactlyOnce) {
    const double sizes[] = {20, 30, 40, 60, 80, 100, 150, 200, 300, 400, 600, 1000};
    for (int sides = 3; sides <= 64; ++sides) {
        Model m = regular_polygon(sides);
        const double area = polygon_area(m.CONC_POLY);
        for (const double size : sizes) {
            const std::string what = std::to_string(sides) + " sides at " + std::to_string(size);
            NullMessages quiet;
            mesh_section(m, read_mesh_size(std::to_string(size)), quiet);
            ASSERT_EQ(node_triangulation_fault(m), "") << what;
            expect_exact(area_of_kind(m, kCoreConcrete), area, what);
            EXPECT_EQ(m.NFIB, m.NSHELL) << what;  // every triangle lies in the outline
            if (m.NMESHNODE == sides) {
                EXPECT_EQ(m.NFIB, sides - 2) << what;
            }
        }
    }
}

// The cases that once gave overlapping triangles: vertex-only meshes give
// n - 2 fibres, finer ones at most two per node.
TEST(RegularPolygonMeshTest, CasesThatOverlappedBefore) {
    Model pentagon = regular_polygon(5), hundred = regular_polygon(100), two_hundred = regular_polygon(200);
    Model steel_circle;
    build_steel_section(steel_circle, steel_section_defaults(kSteelCircle));
    Model column;
    build_typical_section(column, typical_section_defaults(kCircularColumn));
    struct Case {
        Model* m;
        const char* size;
        int fibres;  // 0: not known in advance
    };
    const Case cases[] = {
        {&pentagon, "1000", 3},     {&pentagon, "100", 0}, {&steel_circle, "100", 0}, {&steel_circle, "50", 0},
        {&steel_circle, "25", 0},   {&column, "350", 0},   {&hundred, "1000", 98},    {&two_hundred, "800", 198},
    };
    for (const Case& c : cases) {
        Model& m = *c.m;
        const std::string what = m.CONC_POLY.NPOINT > 0 ? std::to_string(m.CONC_POLY.NPOINT) + "-gon" : "steel";
        NullMessages quiet;
        mesh_section(m, read_mesh_size(c.size), quiet);
        ASSERT_EQ(node_triangulation_fault(m), "") << what << " at " << c.size;
        const int triangles = m.NFIB - m.NBAR;
        if (c.fibres > 0) {
            EXPECT_EQ(triangles, c.fibres) << what << " at " << c.size;
        }
        EXPECT_LE(triangles, 2 * m.NMESHNODE) << what << " at " << c.size;
        if (m.NSTEELSEC > 0) {
            expect_exact(area_of_kind(m, kStructuralSteel), polygon_area(m.STEEL_SEC[1]), what + " at " + c.size);
        } else {
            const double core = m.NREBARPOLY > 0 ? polygon_area(m.REBAR_POLY[1]) : polygon_area(m.CONC_POLY);
            expect_exact(area_of_kind(m, kCoreConcrete), core, what + " at " + c.size);
            expect_exact(area_of_kind(m, kCoreConcrete) + area_of_kind(m, kCoverConcrete), polygon_area(m.CONC_POLY),
                         what + " at " + c.size);
        }
    }
    EXPECT_NEAR(polygon_area(pentagon.CONC_POLY), 380423, 1);
    EXPECT_NEAR(polygon_area(steel_circle.STEEL_SEC[1]), 496933, 1);
}

}  // namespace
}  // namespace nuv
