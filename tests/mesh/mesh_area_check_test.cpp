#include "mesh/mesh_area_check.h"

#include <gtest/gtest.h>

#include "builders/composite_section.h"
#include "builders/steel_section.h"
#include "builders/typical_section.h"
#include "commands/mesh_size_input.h"
#include "mesh/kind_areas.h"
#include "mesh/mesh_fixtures.h"
#include "mesh/mesh_section.h"

namespace nuv {
namespace {

// A 400 x 300 I with 20 mm flanges and a 12 mm web.
Model steel_i() {
    SteelSectionInput in = steel_section_defaults(kSteelI);
    for (const auto& [name, text] : {std::pair{"D", "400"}, {"W", "300"}, {"T", "20"}, {"t", "12"}})
        in.boxes.set(name, text);
    Model m;
    build_steel_section(m, in);
    return m;
}

Model default_rect_cft() {
    Model m;
    build_composite_section(m, composite_section_defaults(kRectCft));
    return m;
}

Model default_column() {
    Model m;
    build_default_rectangle_column(m);
    return m;
}

Model meshed(Model m, const std::string& size) {
    NullMessages quiet;
    mesh_section(m, read_mesh_size(size), quiet);
    return m;
}

TEST(KindAreasTest, PolygonAreasFollowTheMesherRules) {
    // Outline 1000 x 600 with a 800 x 400 core, a 200 x 100 steel plate
    // across the core's edge, a 100 x 100 opening in the core and a 100 x
    // 100 steel plate outside the outline.
    Model m;
    test::set_outline(m, test::rectangle4(1000, 600));
    test::add_core(m, test::rectangle4(800, 400));
    test::add_steel(m, test::rectangle4(200, 100, 400, 0));
    test::add_steel(m, test::rectangle4(100, 100, 700, 0));
    m.OPEN_SEC.resize(2);
    m.NOPENING = 1;
    m.OPEN_SEC[1] = test::rectangle4(100, 100, -200, 0);
    m.BAR.resize(2);
    m.NBAR = 1;
    m.BAR[1].DB = 20;
    const KindAreas a = polygon_kind_areas(m);
    EXPECT_NEAR(a[kStructuralSteel], 200.0 * 100 + 100.0 * 100, 1e-6);
    EXPECT_NEAR(a[kCoreConcrete], 800.0 * 400 - 100 * 100 - 100 * 100, 1e-6);
    EXPECT_NEAR(a[kCoverConcrete], 1000.0 * 600 - 800 * 400 - 100 * 100, 1e-6);
    EXPECT_NEAR(a[kRebar], 3.14159265358979 * 100, 1e-9);
}

TEST(KindAreasTest, CrossingPolygonsSplitAtTheirCrossings) {
    // Two steel squares turned against each other: their union.
    Model m;
    test::add_steel(m, test::rectangle4(100, 100));
    test::add_steel(m, test::polygon({{0, -70.7}, {70.7, 0}, {0, 70.7}, {-70.7, 0}}));
    const double diamond_corners = 4 * 0.5 * 41.4 * 20.7;  // the diamond's tips beyond the square
    EXPECT_NEAR(polygon_kind_areas(m)[kStructuralSteel], 100.0 * 100 + diamond_corners, 1e-6);
}

TEST(MeshAreaCheckTest, FiresOnThinPlatesAtACoarseSizeOnly) {
    for (const auto& [name, section] : {std::pair{"steel I", steel_i()}, {"Rect CFT", default_rect_cft()}}) {
        const Model coarse = meshed(section, "100");
        ASSERT_FALSE(fibre_area_mismatches(coarse).empty()) << name;
        const std::string warning = fibre_area_warning(coarse);
        EXPECT_EQ(warning.rfind("At Mesh Size 100 the fibres miss the section's areas:\n"
                                "Structural steel: fibres ",
                                0),
                  0u)
            << warning;
        EXPECT_NE(warning.find("A Mesh Size of 50 keeps every kind within 2 %."), std::string::npos) << warning;
        EXPECT_TRUE(fibre_area_mismatches(meshed(section, "50")).empty()) << name;
        EXPECT_EQ(fibre_area_warning(meshed(section, "50")), "") << name;
    }
}

TEST(MeshAreaCheckTest, NamesEveryKindThatMissesWithBothAreas) {
    EXPECT_EQ(fibre_area_warning(meshed(steel_i(), "100")),
              "At Mesh Size 100 the fibres miss the section's areas:\n"
              "Structural steel: fibres 10560 mm2, polygons 16320 mm2 (-35.3 %)\n"
              "A Mesh Size of 50 keeps every kind within 2 %.");
    const std::vector<FibreAreaMismatch> cft = fibre_area_mismatches(meshed(default_rect_cft(), "100"));
    ASSERT_EQ(cft.size(), 2u);
    EXPECT_EQ(cft[0].kind, kStructuralSteel);
    EXPECT_NEAR(cft[0].fibres, 58025, 0.5);
    EXPECT_NEAR(cft[0].polygons, 80000, 1e-6);
    EXPECT_EQ(cft[1].kind, kCoverConcrete);  // the steel's lost area
}

TEST(MeshAreaCheckTest, QuietOnTheDefaultColumn) {
    EXPECT_EQ(fibre_area_warning(meshed(default_column(), "100")), "");
}

}  // namespace
}  // namespace nuv
