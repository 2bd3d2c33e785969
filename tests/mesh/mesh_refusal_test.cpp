// A refused mesh changes nothing. Fuzzing builder boxes found the cases:
// an opening placed at 1e308 was meshed without its points (the triangles
// no longer covered the section's nodes), and a size far too fine left the
// extents of the refused mesh behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <utility>

#include "builders/model_snapshot.h"
#include "builders/opening_section.h"
#include "builders/steel_section.h"
#include "builders/typical_section.h"
#include "commands/mesh_size_input.h"
#include "fuzz/model_dump.h"
#include "mesh/mesh_section.h"

namespace nuv {
namespace {

struct FarVertex {
    const char* what;
    std::function<void(Model&)> make;
    const char* refusal;  // how the message starts
};

void steel_box(Model& m) { build_steel_section(m, steel_section_defaults(kSteelRectangle)); }

void opening_at(Model& m, int shape, const char* y) {
    OpeningInput in = opening_defaults(shape);
    in.boxes.set("Y", y);
    build_opening(m, in);
}

TEST(MeshRefusalTest, VerticesBeyondTheTriangulatorsRangeAreRefusedAndKeepTheMesh) {
    const std::vector<FarVertex> cases = {
        {"circular opening at 1.08e308 beside a steel box",
         [](Model& m) {
             steel_box(m);
             opening_at(m, kCircularOpening, "1.0783407141144034e+308");
         },
         "Opening 1 has a vertex at ("},
        {"rectangular opening at -1.8e308 in the default column",
         [](Model& m) {
             build_default_rectangle_column(m);
             opening_at(m, kRectangleOpening, "-1.7976931348623157e+308");
         },
         "Opening 1 has a vertex at ("},
        {"outline vertex at 1e31",
         [](Model& m) {
             build_default_rectangle_column(m);
             m.CONC_POLY.PT[2].X = 1e31;
         },
         "The outline has a vertex at (1.000E+31, 5.000E+02); the mesher takes coordinates that are 0 or between "
         "1E-50 and 1E+30 in size."},
        {"core polyline vertex at -2e30",
         [](Model& m) {
             build_default_rectangle_column(m);
             m.REBAR_POLY[1].PT[3].Y = -2e30;
         },
         "Core polyline 1 has a vertex at (3.650E+02, -2.000E+30)"},
        {"outline vertex that is not a number",
         [](Model& m) {
             build_default_rectangle_column(m);
             m.CONC_POLY.PT[1].Y = std::nan("");
         },
         "The outline has a vertex at (-4.000E+02, NAN)"},
        {"steel vertex 1e-60 off an axis",
         [](Model& m) {
             steel_box(m);
             m.STEEL_SEC[1].PT[0].X = 1e-60;
         },
         "Steel section 1 has a vertex at (1.000E-60, "},
    };
    NullMessages quiet;
    for (const FarVertex& c : cases) {
        SCOPED_TRACE(c.what);
        Model m;
        c.make(m);
        const Model before = m;
        try {
            mesh_section(m, read_mesh_size("100"), quiet);
            ADD_FAILURE() << "meshed";
        } catch (const MeshRefused& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.refusal, 0), 0u) << e.what();
        }
        EXPECT_EQ(testing::snapshot(m), testing::snapshot(before));
        EXPECT_EQ(m.NMESHNODE, before.NMESHNODE);
        EXPECT_EQ(m.MESH_SIZE_TEXT, before.MESH_SIZE_TEXT);
    }
}

TEST(MeshRefusalTest, FarButTriangulableOpeningIsMeshedWithAllItsPoints) {
    Model m;
    steel_box(m);
    opening_at(m, kRectangleOpening, "1e29");
    NullMessages quiet;
    mesh_section(m, read_mesh_size("100"), quiet);
    // Every node is a corner of some triangle: none was left out.
    std::set<std::pair<double, double>> corners;
    for (int j = 1; j <= m.NSHELL; ++j) {
        const TSHELL& s = m.SHELL[j];
        corners.insert({{s.AX, s.AY}, {s.BX, s.BY}, {s.CX, s.CY}});
    }
    ASSERT_GT(m.NMESHNODE, 0);
    for (int i = 1; i <= m.NMESHNODE; ++i)
        EXPECT_TRUE(corners.count({m.MESH_NODE[i].PX, m.MESH_NODE[i].PY})) << "node " << i << " left out";
}

TEST(MeshRefusalTest, TooFineASizeKeepsTheExtentsAndTheSteelCentroid) {
    struct Fine {
        const char* what;
        std::function<void(Model&)> make;
    };
    const std::vector<Fine> cases = {
        {"T section never meshed", [](Model& m) { build_typical_section(m, typical_section_defaults(4)); }},
        {"steel box never meshed", steel_box},
        {"column meshed before its opening",
         [](Model& m) {
             build_default_rectangle_column(m);
             NullMessages quiet;
             mesh_section(m, read_mesh_size("200"), quiet);
             opening_at(m, kRectangleOpening, "0");
             m.CONC_POLY.PT[0].X = -450;
         }},
    };
    NullMessages quiet;
    for (const Fine& c : cases) {
        SCOPED_TRACE(c.what);
        Model m;
        c.make(m);
        const Model before = m;
        EXPECT_THROW(mesh_section(m, read_mesh_size("0.001"), quiet), MeshSizeError);
        EXPECT_EQ(m.XMIN, before.XMIN);
        EXPECT_EQ(m.XMAX, before.XMAX);
        EXPECT_EQ(m.YMIN, before.YMIN);
        EXPECT_EQ(m.YMAX, before.YMAX);
        EXPECT_EQ(m.STEEL_CX, before.STEEL_CX);
        EXPECT_EQ(m.STEEL_CY, before.STEEL_CY);
        EXPECT_EQ(testing::snapshot(m), testing::snapshot(before));
    }
}

TEST(MeshRefusalTest, ProgressRisesToAHundredAndACancelKeepsThePreviousMesh) {
    for (const Mesher mesher : {Mesher::kGrid, Mesher::kConforming}) {
        SCOPED_TRACE(mesher_key(mesher));
        Model m;
        build_default_rectangle_column(m);
        m.MESHER = mesher;
        NullMessages quiet;
        mesh_section(m, read_mesh_size("100"), quiet);
        const Model meshed = m;

        // Fine enough that the node insertion reports on its way.
        std::vector<int> heard;
        Model fine = m;
        Progress listened([&heard](int percent) { heard.push_back(percent); });
        mesh_section(fine, read_mesh_size("5"), quiet, &listened);
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.front(), 0);
        EXPECT_EQ(heard.back(), 100);
        EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
        EXPECT_GT(std::count_if(heard.begin(), heard.end(), [](int p) { return p > 20 && p < 80; }), 0)
            << "no report while inserting nodes";
        Model plain = m;
        mesh_section(plain, read_mesh_size("5"), quiet);
        EXPECT_EQ(fuzz::dump_model(fine), fuzz::dump_model(plain));

        for (int stop_at : {0, 20, 50, 90, 100}) {
            SCOPED_TRACE(stop_at);
            Progress* stopping = nullptr;
            Progress progress([&stopping, stop_at](int percent) {
                if (percent >= stop_at) stopping->cancel();
            });
            stopping = &progress;
            EXPECT_THROW(mesh_section(m, read_mesh_size("5"), quiet, &progress), MeshCancelled);
            EXPECT_EQ(fuzz::dump_model(m), fuzz::dump_model(meshed));
        }
    }
}

}  // namespace
}  // namespace nuv
