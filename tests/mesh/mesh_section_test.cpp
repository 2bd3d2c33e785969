#include "mesh/mesh_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "commands/mesh_size_input.h"
#include "common/parse.h"
#include "mesh/geometer.h"
#include "builders/typical_section.h"
#include "mesh/mesh_fixtures.h"
#include "mesh/plain_sweep.h"

namespace nuv {
namespace {

using test::rectangle4;
using test::rectangle8;

bool inside(const TPOLYSHAPE& p, double x, double y) {
    return PointInPolygon(p.PT.data(), p.NPOINT, {x, y}) == kInsidePolygon;
}

double area_of_kind(const Model& m, int ty) {
    double a = 0;
    for (int i = 1; i <= m.NFIB; ++i)
        if (m.FIB[i].TY == ty) a += m.FIB[i].AREA;
    return a;
}

int triangle_fibres(const Model& m) { return m.NFIB - m.NBAR; }

TEST(MeshSectionTest, RectangleWithoutCorePolylineIsAllCoreConcrete) {
    Model m;
    m.USE_CONC = 3;
    test::set_outline(m, rectangle8(600, 800));
    NullMessages quiet;
    mesh_section(m, read_mesh_size("100"), quiet);

    EXPECT_EQ(m.MESH_SIZE, 100.0);
    EXPECT_EQ(m.NMESHNODE, 48 + 20 + 8);
    ASSERT_GT(m.NSHELL, 0);
    EXPECT_EQ(m.NFIB, m.NSHELL);
    for (int i = 1; i <= m.NFIB; ++i) {
        EXPECT_EQ(m.FIB[i].TY, kCoreConcrete);
        EXPECT_EQ(m.FIB[i].MAT, 4);
        EXPECT_EQ(m.FIB[i].SHAPE, kShapeTriangle);
        EXPECT_GT(m.FIB[i].FC, 0.0);  // materials filled in
    }
    EXPECT_NEAR(m.SEC_AREA, 600.0 * 800.0, 1e-6);
    EXPECT_EQ(m.NCFIB, 8);
}

TEST(MeshSectionTest, CoreAndCoverFollowTheCorePolyline) {
    Model m;
    m.USE_CONC = 2;
    m.USE_COVER = 5;
    build_default_rectangle_column(m);
    NullMessages quiet;
    mesh_section(m, read_mesh_size("50"), quiet);

    const TPOLYSHAPE& core = m.REBAR_POLY[1];
    int cores = 0, covers = 0;
    for (int i = 1; i <= triangle_fibres(m); ++i) {
        const TFIB& f = m.FIB[i];
        if (inside(core, f.X, f.Y)) {
            EXPECT_EQ(f.TY, kCoreConcrete) << i;
            EXPECT_EQ(f.MAT, 3);
            ++cores;
        } else {
            EXPECT_EQ(f.TY, kCoverConcrete) << i;
            EXPECT_EQ(f.MAT, 6);
            ++covers;
        }
    }
    EXPECT_GT(cores, 0);
    EXPECT_GT(covers, 0);
    // The areas of the fibres add up to the outline and the core polyline.
    EXPECT_NEAR(area_of_kind(m, kCoreConcrete) + area_of_kind(m, kCoverConcrete), 800.0 * 1000.0, 1e-6);
    EXPECT_NEAR(area_of_kind(m, kCoreConcrete), 730.0 * 930.0, 1e-6);
}

TEST(MeshSectionTest, BarsFollowTheTrianglesInBarOrder) {
    Model m;
    m.USE_REBAR = 1;
    build_default_rectangle_column(m);
    NullMessages quiet;
    mesh_section(m, read_mesh_size("100"), quiet);

    int used = 0;
    for (int j = 1; j <= m.NSHELL; ++j) used += m.SHELL[j].USED;
    ASSERT_EQ(m.NFIB, used + 12);
    for (int b = 1; b <= 12; ++b) {
        const TFIB& f = m.FIB[used + b];
        EXPECT_EQ(f.TY, kRebar);
        EXPECT_EQ(f.SHAPE, kShapeBar);
        EXPECT_EQ(f.MAT, 2);
        EXPECT_DOUBLE_EQ(f.AREA, 3.14 * 25 * 25 / 4);
        EXPECT_DOUBLE_EQ(f.X, m.BAR[b].X);
        EXPECT_DOUBLE_EQ(f.Y, m.BAR[b].Y);
        EXPECT_EQ(f.DB, 25.0);
    }
    EXPECT_NEAR(m.REBAR_AREA, 12 * 3.14 * 625 / 4, 1e-9);

    Model bars_only;
    test::add_bar(bars_only, 10, 20, 32);
    mesh_section(bars_only, read_mesh_size("100"), quiet);
    ASSERT_EQ(bars_only.NFIB, 1);
    EXPECT_EQ(bars_only.FIB[1].TY, kRebar);
    EXPECT_EQ(bars_only.FIB[1].X, 10.0);
}

TEST(MeshSectionTest, SteelOnlySectionMeshesItsOutlineAboutTheSteelCentroid) {
    Model m;
    const TPOLYSHAPE ishape = test::i_shape(400, 200, 20, 12, 500, 300);
    test::add_steel(m, ishape);
    NullMessages quiet;
    mesh_section(m, read_mesh_size("25"), quiet);

    EXPECT_NEAR(m.STEEL_CX, 500, 1e-9);
    EXPECT_NEAR(m.STEEL_CY, 300, 1e-9);
    EXPECT_EQ(m.NMESHNODE, m.NSTEELNODE + m.NKEYNODE);  // no grid node
    int notches = 0;
    for (int j = 1; j <= m.NSHELL; ++j) {
        const TSHELL& s = m.SHELL[j];
        EXPECT_EQ(s.USED, inside(ishape, s.OX, s.OY));
        notches += !s.USED;
    }
    EXPECT_GT(notches, 0);
    ASSERT_GT(m.NFIB, 0);
    for (int i = 1; i <= m.NFIB; ++i) {
        EXPECT_EQ(m.FIB[i].TY, kStructuralSteel);
        EXPECT_TRUE(inside(ishape, m.FIB[i].X + 500, m.FIB[i].Y + 300));
    }
    ASSERT_EQ(m.NCFIB, 12);
    EXPECT_NEAR(m.CFIB[1].X, ishape.PT[0].X - 500, 1e-9);
    EXPECT_NEAR(m.CFIB[1].Y, ishape.PT[0].Y - 300, 1e-9);
    EXPECT_NEAR(m.STEEL_AREA, 2 * 200 * 20 + 360 * 12, 1e-6);
}

TEST(MeshSectionTest, SteelInsideConcreteIsSteelAndOpeningsAreNothing) {
    Model m;
    test::set_outline(m, rectangle8(600, 800, 1000, -200));
    const TPOLYSHAPE steel = test::i_shape(400, 200, 20, 12, 1000, -300);
    const TPOLYSHAPE hole = rectangle4(120, 100, 1000, 50);
    test::add_steel(m, steel);
    test::add_opening(m, hole);
    NullMessages quiet;
    mesh_section(m, read_mesh_size("20"), quiet);

    int steels = 0;
    for (int i = 1; i <= m.NFIB; ++i) {
        const TFIB& f = m.FIB[i];
        const double x = f.X + 1000, y = f.Y - 200;  // back to the model frame
        EXPECT_FALSE(inside(hole, x, y)) << i;
        EXPECT_EQ(f.TY == kStructuralSteel, inside(steel, x, y)) << i;
        steels += f.TY == kStructuralSteel;
    }
    EXPECT_GT(steels, 0);
    for (int j = 1; j <= m.NSHELL; ++j) {
        if (inside(hole, m.SHELL[j].OX, m.SHELL[j].OY)) {
            EXPECT_EQ(m.SHELL[j].MATTY, 0);
        }
    }
    EXPECT_NEAR(m.STEEL_AREA, 2 * 200 * 20 + 360 * 12, 1e-6);
    EXPECT_NEAR(m.SEC_AREA + m.STEEL_AREA, 600 * 800 - 120 * 100, 1e-6);
    EXPECT_NEAR(m.CFIB[1].X, -300, 1e-9);  // fibres about the outline's centroid
}

// The fibre numbering follows the triangle order of the plain sweep on the
// merged nodes of real sections (grids, boundary rows, many points on one
// circle).
TEST(MeshSectionTest, TrianglesComeInThePlainSweepOrder) {
    std::vector<TPOS> circle;
    for (int i = 1; i <= 24; ++i) circle.push_back({400 * std::cos(i * std::numbers::pi / 12), 400 * std::sin(i * std::numbers::pi / 12)});
    Model column, round, steel;
    build_default_rectangle_column(column);
    test::set_outline(round, test::polygon(circle));
    test::add_steel(steel, test::i_shape(400, 200, 20, 12));
    NullMessages quiet;
    for (auto [m, size] : {std::pair{&column, "25"}, {&round, "20"}, {&steel, "10"}}) {
        mesh_section(*m, read_mesh_size(size), quiet);
        std::vector<dVertex> nodes;
        for (int i = 1; i <= m->NMESHNODE; ++i) nodes.push_back({m->MESH_NODE[i].PX, m->MESH_NODE[i].PY});
        int coincident = 0;
        const auto expected = test::reference_triangulate(nodes, &coincident);
        ASSERT_EQ(m->NSHELL, static_cast<int>(expected.size())) << size;
        for (int j = 1; j <= m->NSHELL; ++j) {
            const TSHELL& t = m->SHELL[j];
            EXPECT_EQ(test::Tri(t.AX, t.AY, t.BX, t.BY, t.CX, t.CY), expected[j - 1]) << size << " " << j;
        }
    }
}

TEST(MeshSectionTest, MeshingTwiceGivesTheSameMesh) {
    Model m;
    build_default_rectangle_column(m);
    NullMessages quiet;
    mesh_section(m, read_mesh_size("50"), quiet);
    const std::vector<TFIB> first(m.FIB.begin(), m.FIB.begin() + m.NFIB + 1);
    mesh_section(m, read_mesh_size("50"), quiet);
    ASSERT_EQ(static_cast<size_t>(m.NFIB + 1), first.size());
    for (int i = 1; i <= m.NFIB; ++i) {
        EXPECT_EQ(m.FIB[i].X, first[i].X);
        EXPECT_EQ(m.FIB[i].Y, first[i].Y);
        EXPECT_EQ(m.FIB[i].AREA, first[i].AREA);
        EXPECT_EQ(m.FIB[i].TY, first[i].TY);
        EXPECT_EQ(m.FIB[i].POS[1].X, first[i].POS[1].X);
    }
}

TEST(MeshSectionTest, RefusedMeshSizeKeepsThePreviousMesh) {
    Model m;
    build_default_rectangle_column(m);
    NullMessages quiet;
    mesh_section(m, read_mesh_size("100"), quiet);
    const int nfib = m.NFIB;
    EXPECT_THROW(read_mesh_size("abc"), ConversionError);
    EXPECT_THROW(read_mesh_size("-5"), MeshSizeError);
    // The number the mesher takes is refused as the typed one is.
    for (const double size : {0.0, -5.0, std::nan("")})
        EXPECT_THROW(mesh_section(m, MeshSize{size, "x"}, quiet), MeshSizeError) << size;
    // Bars whose grade has no entry in a shortened steel table.
    Model short_table = m;
    short_table.NSTEELMAT = 3;
    short_table.USE_REBAR = 4;
    try {
        mesh_section(short_table, read_mesh_size("100"), quiet);
        ADD_FAILURE() << "meshed bars without a material";
    } catch (const MeshRefused& e) {
        EXPECT_STREQ(e.what(), "The rebar grade 5 is not in the steel table of 3 entries.");
    }
    EXPECT_EQ(short_table.NFIB, nfib);
    EXPECT_EQ(m.NFIB, nfib);
    EXPECT_EQ(m.MESH_SIZE_TEXT, "100");

    // Sizes that would make millions of fibres name the smallest size allowed
    // and keep the mesh.
    for (const char* tiny : {"1e-9", "0.1", "0.5"}) {
        try {
            mesh_section(m, read_mesh_size(tiny), quiet);
            ADD_FAILURE() << "meshed at " << tiny;
        } catch (const MeshSizeError& e) {
            EXPECT_NE(std::string(e.what()).find("the smallest Mesh Size for this section is 0.90"), std::string::npos)
                << e.what();
        }
        EXPECT_EQ(m.NFIB, nfib);
    }
}

// The conforming lattice spans every polygon: steel far from the outline
// makes its count, not the outline's, and the size is refused before the
// lattice is laid.
TEST(MeshSectionTest, ConformingMeshCountsSteelFarOutsideTheOutline) {
    Model m;
    test::set_outline(m, rectangle8(600, 800, 0, 0));
    test::add_steel(m, rectangle4(100, 100, 100000, 100000));
    m.MESHER = Mesher::kConforming;
    NullMessages quiet;
    try {
        mesh_section(m, read_mesh_size("20"), quiet);
        ADD_FAILURE() << "laid a lattice over 100 m by 100 m at 20 mm";
    } catch (const MeshSizeError& e) {
        EXPECT_NE(std::string(e.what()).find("the smallest Mesh Size for this section is"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(m.NFIB, 0);
}

TEST(MeshSectionTest, NodesOfAnEarlierSectionDoNotLeakIntoTheMesh) {
    Model composite;
    test::set_outline(composite, rectangle8(600, 800));
    test::add_steel(composite, test::i_shape(400, 200, 20, 12));
    NullMessages quiet;
    mesh_section(composite, read_mesh_size("50"), quiet);
    composite.CONC_POLY.NPOINT = 0;  // the outline goes, the steel stays
    mesh_section(composite, read_mesh_size("50"), quiet);

    Model steel;
    test::add_steel(steel, test::i_shape(400, 200, 20, 12));
    mesh_section(steel, read_mesh_size("50"), quiet);
    ASSERT_EQ(composite.NFIB, steel.NFIB);
    EXPECT_EQ(composite.NMESHNODE, steel.NMESHNODE);
    for (int i = 1; i <= steel.NFIB; ++i) EXPECT_EQ(composite.FIB[i].X, steel.FIB[i].X);
}

TEST(MeshSectionTest, MeshingTakesTheExtentsAndLeavesTheView) {
    Model m;
    build_default_rectangle_column(m);
    m.VIEW_SCALE = 2.5;
    NullMessages quiet;
    mesh_section(m, read_mesh_size("100"), quiet);
    EXPECT_EQ(m.VIEW_SCALE, 2.5);
    EXPECT_EQ(m.XMIN, -400.0);
    EXPECT_EQ(m.YMAX, 500.0);
}

// Outlines a drawing may hold: a single point, three points on a line.
// They mesh to little or nothing, never fail. (A vertex that is not a
// number is refused: mesh_refusal_test.cpp.)
TEST(MeshSectionTest, DegenerateOutlinesGiveNoOrFewFibres) {
    const std::vector<std::vector<TPOS>> outlines = {
        {{5, 5}},
        {{0, 0}, {300, 0}, {600, 0}},
    };
    for (size_t k = 0; k < outlines.size(); ++k) {
        Model m;
        test::set_outline(m, test::polygon(outlines[k]));
        NullMessages quiet;
        ASSERT_NO_THROW(mesh_section(m, read_mesh_size("50"), quiet)) << k;
        int used = 0;
        for (int j = 1; j <= m.NSHELL; ++j) used += m.SHELL[j].USED;
        EXPECT_EQ(m.NFIB, used) << k;
        EXPECT_EQ(m.NCFIB, static_cast<int>(outlines[k].size())) << k;
    }
}

}  // namespace
}  // namespace nuv
