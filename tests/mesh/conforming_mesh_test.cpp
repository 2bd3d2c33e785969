/*
 * Tests the conforming mesher against the polygons it is given and against the grid mesher. The
 * sections come from the builders' defaults or are drawn by hand to provoke crossing and nearly
 * touching edges; each is meshed from a copy and its fibre areas are compared, kind by kind, with
 * the polygon areas. A last test carries the comparison through to the P-M curve, where a coarse
 * conforming mesh has to agree with a fine grid mesh. Fibres, triangles, openings and curve points
 * are all counted from 1.
 */
#include "mesh/conforming_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/interaction_curves.h"
#include "builders/composite_section.h"
#include "builders/opening_section.h"
#include "builders/steel_section.h"
#include "builders/typical_section.h"
#include "commands/mesh_size_input.h"
#include "mesh/kind_areas.h"
#include "mesh/mesh_area_check.h"
#include "mesh/mesh_fixtures.h"
#include "mesh/mesh_section.h"

namespace nuv {
namespace {

struct NamedSection {
    std::string name;
    Model model;
};

// The default of every shape of every builder, and the default column with
// each default opening.
std::vector<NamedSection> builder_defaults() {
    std::vector<NamedSection> all;
    for (int k = 0; k < kTypicalShapeCount; ++k) {
        // The entry is added first and the model built in place through back(), so no finished
        // model has to be copied.
        all.push_back({"typical " + std::to_string(k), Model{}});
        build_typical_section(all.back().model, typical_section_defaults(k));
    }
    for (int k = 0; k < kSteelShapeCount; ++k) {
        all.push_back({"steel " + std::to_string(k), Model{}});
        build_steel_section(all.back().model, steel_section_defaults(k));
    }
    for (int k = 0; k < kCompositeTypeCount; ++k) {
        all.push_back({"composite " + std::to_string(k), Model{}});
        build_composite_section(all.back().model, composite_section_defaults(k));
    }
    for (int k = 0; k < kOpeningShapeCount; ++k) {
        all.push_back({"opening " + std::to_string(k), Model{}});
        // The column has to be there before the opening is cut into it.
        build_default_rectangle_column(all.back().model);
        build_opening(all.back().model, opening_defaults(k));
    }
    return all;
}

// The section is taken by value, so a caller can mesh the same one again with another mesher or
// size.
Model meshed(Model m, Mesher mesher, const std::string& size) {
    m.MESHER = mesher;
    NullMessages quiet;
    mesh_section(m, read_mesh_size(size), quiet);
    return m;
}

double longest_edge(const TSHELL& s) {
    return std::max({std::hypot(s.AX - s.BX, s.AY - s.BY), std::hypot(s.BX - s.CX, s.BY - s.CY),
                     std::hypot(s.CX - s.AX, s.CY - s.AY)});
}

TEST(ConformingMeshTest, EveryKindKeepsItsPolygonAreaAndTheGridRoadsBarsAndControlPoints) {
    for (const auto& [name, section] : builder_defaults()) {
        for (const std::string size : {"100", "50", "25"}) {
            SCOPED_TRACE(name + " at " + size);
            const Model c = meshed(section, Mesher::kConforming, size);
            const Model g = meshed(section, Mesher::kGrid, size);
            const KindAreas fibres = fibre_kind_areas(c);
            const KindAreas polygons = polygon_kind_areas(c);
            const double total = polygons[kCoreConcrete] + polygons[kStructuralSteel] + polygons[kCoverConcrete];
            ASSERT_GT(total, 0.0);
            for (int kind : {kCoreConcrete, kStructuralSteel, kCoverConcrete})
                EXPECT_NEAR(fibres[kind], polygons[kind], 1e-9 * std::max(polygons[kind], 1e-3 * total)) << kind;

            // Same kinds and materials, bars and control points as the grid road.
            const int triangles = c.NFIB - c.NBAR;
            for (int i = 1; i <= c.NFIB; ++i) {
                const TFIB& f = c.FIB[i];
                const auto same_kind = std::find_if(g.FIB.begin() + 1, g.FIB.begin() + 1 + g.NFIB,
                                                    [&](const TFIB& h) { return h.TY == f.TY; });
                // Stops the test here, because same_kind is dereferenced on the next line.
                ASSERT_NE(same_kind, g.FIB.begin() + 1 + g.NFIB) << "fibre " << i << " of kind " << f.TY;
                EXPECT_EQ(f.MAT, same_kind->MAT) << i;
                EXPECT_EQ(f.TY == kRebar, i > triangles) << i;
            }
            for (int b = 1; b <= c.NBAR; ++b) {
                // The meshers differ in their number of triangles, so bars are matched by counting
                // back from the end of each list.
                const TFIB &f = c.FIB[triangles + b], &h = g.FIB[g.NFIB - c.NBAR + b];
                EXPECT_EQ(f.AREA, h.AREA);
                EXPECT_EQ(f.X, h.X);
                EXPECT_EQ(f.Y, h.Y);
            }
            // The loop below indexes both lists with one counter, so the counts have to agree
            // first.
            ASSERT_EQ(c.NCFIB, g.NCFIB);
            for (int k = 1; k <= c.NCFIB; ++k) {
                EXPECT_EQ(c.CFIB[k].X, g.CFIB[k].X) << k;
                EXPECT_EQ(c.CFIB[k].Y, g.CFIB[k].Y) << k;
            }

            // The longest edge allowed is a fixed multiple of the mesh size, with a hair of slack
            // for rounding in the edge lengths.
            const double reach = kConformingEdgeFactor * read_mesh_size(size).mm * (1 + 1e-12);
            for (int j = 1; j <= c.NSHELL; ++j) {
                // The list can hold entries that are not part of the mesh, and their edges mean
                // nothing.
                if (!c.SHELL[j].USED) continue;
                ASSERT_LE(longest_edge(c.SHELL[j]), reach) << "triangle " << j;
            }
            EXPECT_EQ(fibre_area_warning(c), "");
        }
    }
}

// Edges that cross, and edges a rounding error apart, which would need ever
// smaller triangles between them unless closed first.
TEST(ConformingMeshTest, CrossingAndNearlyTouchingEdgesKeepExactAreas) {
    struct Case {
        std::string name;
        Model m;
    };
    // Sized once and never grown, which keeps the reference to cases[0].m valid while the cases
    // are filled in.
    std::vector<Case> cases(3);
    // A steel square across a core line and an opening across the steel.
    Model& crossing = cases[0].m;
    cases[0].name = "crossing";
    test::set_outline(crossing, test::rectangle4(600, 400));
    test::add_core(crossing, test::rectangle4(400, 300));
    test::add_steel(crossing, test::polygon({{150, -10}, {260, 60}, {190, 170}, {80, 100}}));
    // Two slots for one opening, since slot 0 is not used.
    crossing.OPEN_SEC.resize(2);
    crossing.NOPENING = 1;
    crossing.OPEN_SEC[1] = test::rectangle4(30, 300, 170, 0);
    // A plate under the outline's top edge, its own top edge 1e-9 lower.
    cases[1].name = "plate off the edge";
    test::set_outline(cases[1].m, test::rectangle4(600, 400));
    test::add_steel(cases[1].m, test::polygon({{-100, 180}, {100, 180}, {100, 200 - 1e-9}, {-100, 200 - 1e-9}}));
    // A ring whose last vertex misses its first by a rounding error.
    cases[2].name = "ring";
    // The outer square is traced one way round and the inner one the other way, joined by a seam
    // at the left, so the hole is subtracted: 80000 - 45000 leaves 35000. The seam's two sides lie
    // 1e-13 apart.
    test::add_steel(cases[2].m, test::polygon({{-200, 0}, {0, -200}, {200, 0}, {0, 200}, {-200, 1e-13}, {-150, 0},
                                               {0, 150}, {150, 0}, {0, -150}, {-150, 1e-13}}));
    for (const Case& c : cases) {
        const Model meshed_case = meshed(c.m, Mesher::kConforming, "100");
        const KindAreas fibres = fibre_kind_areas(meshed_case), polygons = polygon_kind_areas(meshed_case);
        for (int kind : {kCoreConcrete, kStructuralSteel, kCoverConcrete})
            EXPECT_NEAR(fibres[kind], polygons[kind], 1e-9 * polygons[kind]) << c.name << " " << kind;
        // Bounds the refinement. Triangles shrinking to fit a gap of 1e-9 would push the node
        // count far past this even if the areas came out right.
        EXPECT_LT(meshed_case.NMESHNODE, 200) << c.name;
    }
}

// Squash load and the P-M points of the default "Rect CFT" against a fine
// mesh: each within 1 % of the curve's range of P and largest |M|.
struct CurveGap {
    double squash = 0.0;  // relative
    double worst = 0.0;   // relative to the scales
};

CurveGap gap(const PmCurve& c, const PmCurve& fine) {
    // Both scales come from the fine curve, so gaps of different meshes can be compared. Dividing
    // by the point's own value instead would blow up where P or M passes through 0.
    double p_scale = 0.0, m_scale = 0.0;
    for (int i = 1; i <= fine.point_count(); ++i) {
        p_scale = std::max(p_scale, std::fabs(fine.PM_P[i]));
        m_scale = std::max(m_scale, std::fabs(fine.PM_M[i]));
    }
    CurveGap g;
    // Point 31 is read as the squash load, and its fine value must be positive for the ratio to
    // make sense.
    g.squash = std::fabs(c.PM_P[31] - fine.PM_P[31]) / fine.PM_P[31];
    // Runs over the points of the fine curve, so c needs at least as many.
    for (int i = 1; i <= fine.point_count(); ++i)
        g.worst = std::max({g.worst, std::fabs(c.PM_P[i] - fine.PM_P[i]) / p_scale,
                            std::fabs(c.PM_M[i] - fine.PM_M[i]) / m_scale});
    return g;
}

PmCurve pm_curve(Model m) {
    RecordingMessages quiet;
    AnalysisWorkingSet ws;
    return RUN_PM_CURVE_ANALYSIS(m, ws, pm_run_angle(PmDirection::kMxx, 45), quiet);
}

TEST(ConformingMeshTest, RectCftAtACoarseSizeGivesTheFineCurve) {
    Model cft;
    build_composite_section(cft, composite_section_defaults(kRectCft));
    const PmCurve fine = pm_curve(meshed(cft, Mesher::kGrid, "12.5"));
    ASSERT_EQ(fine.point_count(), pm_curve(meshed(cft, Mesher::kConforming, "100")).point_count());
    const CurveGap conforming = gap(pm_curve(meshed(cft, Mesher::kConforming, "100")), fine);
    EXPECT_LT(conforming.squash, 0.01);
    EXPECT_LT(conforming.worst, 0.01);
    // The counterpart: at the same coarse size the grid mesh is more than 10 % off, which shows
    // that the section is hard enough for the 1 % limits above to mean something.
    const CurveGap grid = gap(pm_curve(meshed(cft, Mesher::kGrid, "100")), fine);
    EXPECT_GT(grid.squash, 0.1);
    EXPECT_GT(grid.worst, 0.1);
}

}  // namespace
}  // namespace nuv
