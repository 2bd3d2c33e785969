/*
 * Checks the DXF import against the project's own export and against hand-made drawings. Drawings
 * are built as lines of code and value pairs, passed to IMPORT_DXF, and the filled model and the
 * returned report are then compared with what was drawn. The expect_same helpers compare geometry
 * within the rounding of the written text, while hand-made drawings are mostly compared exactly.
 * Tests about what an import replaces or leaves alone start from earlier_section, a model that
 * already has a mesh and a load. Refused input is expected to raise UserError with the model's
 * snapshot unchanged.
 */
#include "exchange/dxf_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "builders/model_snapshot.h"
#include "builders/steel_section.h"
#include "builders/typical_section.h"
#include "cli/cli_runner.h"
#include "commands/mesh_size_input.h"
#include "common/fields.h"
#include "exchange/dxf_fixtures.h"
#include "exchange/dxf_writer.h"
#include "mesh/mesh_section.h"
#include "model/properties.h"
#include "platform/messages.h"

namespace nuv {
namespace {

// Rounding to three decimals moves a value by at most half of 0.001, hence 0.0005.
constexpr double kWritten = 5e-4;  // coordinates are written with three decimals

// Vertices are compared by index, so a polygon that starts at another corner or runs the other way
// round fails. The size check guards the reads of got.PT below; PT holds one entry more than
// NPOINT, and that last entry is not compared. A failed ASSERT leaves this helper but not the
// calling test.
void expect_same_polygon(const TPOLYSHAPE& got, const TPOLYSHAPE& want, const std::string& what) {
    SCOPED_TRACE(what);
    ASSERT_EQ(got.NPOINT, want.NPOINT);
    ASSERT_EQ(got.PT.size(), static_cast<size_t>(want.NPOINT) + 1);
    for (int i = 0; i < want.NPOINT; ++i) {
        EXPECT_NEAR(got.PT[i].X, want.PT[i].X, kWritten) << i;
        EXPECT_NEAR(got.PT[i].Y, want.PT[i].Y, kWritten) << i;
    }
}

// Polygon lists are counted from 1 and slot 0 is unused, so the counts are passed separately
// instead of being taken from the vector sizes.
void expect_same_polygons(const std::vector<TPOLYSHAPE>& got, int got_count, const std::vector<TPOLYSHAPE>& want,
                          int want_count, const std::string& what) {
    // Stops before the loop when the counts differ, since got[p] could otherwise be read past its
    // end.
    ASSERT_EQ(got_count, want_count) << what;
    for (int p = 1; p <= want_count; ++p) expect_same_polygon(got[p], want[p], what + " " + std::to_string(p));
}

// Covers geometry alone: loads, materials and fibres are left to the calling test. Order matters
// as well, since polygon p and bar b are compared with the ones of the same number.
void expect_same_geometry(const Model& got, const Model& want) {
    expect_same_polygon(got.CONC_POLY, want.CONC_POLY, "outline");
    expect_same_polygons(got.REBAR_POLY, got.NREBARPOLY, want.REBAR_POLY, want.NREBARPOLY, "core polyline");
    expect_same_polygons(got.STEEL_SEC, got.NSTEELSEC, want.STEEL_SEC, want.NSTEELSEC, "steel");
    expect_same_polygons(got.OPEN_SEC, got.NOPENING, want.OPEN_SEC, want.NOPENING, "opening");
    ASSERT_EQ(got.NBAR, want.NBAR);
    for (int b = 1; b <= want.NBAR; ++b) {
        EXPECT_NEAR(got.BAR[b].X, want.BAR[b].X, kWritten) << b;
        EXPECT_NEAR(got.BAR[b].Y, want.BAR[b].Y, kWritten) << b;
        // The drawing holds the radius, so its rounding error of up to 0.0005 doubles in the
        // diameter. A bar of 16.001 has the radius 8.0005, which three decimals cannot hold, and
        // comes back up to 0.001 off.
        EXPECT_NEAR(got.BAR[b].DB, want.BAR[b].DB, 2 * kWritten) << b;
    }
}

// A meshed section with its own load combination, to show what an import
// replaces and what it keeps.
Model earlier_section() {
    Model m;
    build_default_rectangle_column(m);
    NullMessages quiet;
    // The mesh gives the model fibres, without which the later check for NFIB 0 would prove
    // nothing.
    mesh_section(m, read_mesh_size("100"), quiet);
    // Loads count from 1 like the bars, so an empty TFORCE fills slot 0 and NFORCE is 1 although
    // the vector has two entries.
    m.FORCE = {TFORCE{}, TFORCE{-1000, 10, 20, "ULS"}};
    m.NFORCE = 1;
    return m;
}

// One builder with its number of shapes; build fills an empty model with shape k, where k runs
// from 0 to shapes - 1.
struct Family {
    const char* name;
    int shapes;
    std::function<void(Model&, int)> build;
};

// Build, export, import: every shape of every builder comes back with its
// outline, core polylines, steel, openings and bars.
TEST(DxfReaderTest, RoundTripOfEveryBuilderShape) {
    // The counts come from the builders' own constants, so a shape added there is tested here
    // without a change to this table.
    const std::vector<Family> families = {
        {"typical", kTypicalShapeCount, [](Model& m, int k) { build_typical_section(m, typical_section_defaults(k)); }},
        {"steel", kSteelShapeCount, [](Model& m, int k) { build_steel_section(m, steel_section_defaults(k)); }},
        {"composite", kCompositeTypeCount,
         [](Model& m, int k) { build_composite_section(m, composite_section_defaults(k)); }},
        {"opening", kOpeningShapeCount,
         [](Model& m, int k) {
             // An opening needs a section around it, so this family builds the default column
             // before it adds the opening.
             build_default_rectangle_column(m);
             build_opening(m, opening_defaults(k));
         }},
    };
    for (const Family& family : families) {
        for (int k = 0; k < family.shapes; ++k) {
            SCOPED_TRACE(std::string(family.name) + " " + std::to_string(k));
            // A fresh model for each shape keeps the geometry of one shape out of the next.
            Model built;
            family.build(built, k);
            // Importing over a filled model also shows that polygons and bars of the old section
            // do not survive beside the new ones.
            Model imported = earlier_section();
            const DxfImportReport report = IMPORT_DXF(imported, dxf_file_lines(built));
            expect_same_geometry(imported, built);
            // The text after << is evaluated only when the check fails, which is when warnings has
            // an element, so front() is not called on an empty list.
            EXPECT_TRUE(report.warnings.empty()) << report.warnings.front();
            EXPECT_EQ(report.summary.front(), "Unit: millimetres ($INSUNITS 4)");
            // Fibres belong to the replaced section and must go, while the load combination set by
            // earlier_section stays.
            EXPECT_EQ(imported.NFIB, 0);
            EXPECT_EQ(imported.NFORCE, 1);
            EXPECT_EQ(imported.NCONCMAT, built.NCONCMAT);
            // The centre is computed from rounded coordinates, so it gets a wider tolerance than
            // the coordinates themselves.
            EXPECT_NEAR(imported.SEC_CX, built.SEC_CX, 1e-3);
            EXPECT_NEAR(imported.SEC_CY, built.SEC_CY, 1e-3);
        }
    }
}

// Layer names in any letter case; of two shapes on the outline layer the
// larger is the outline, with a warning; every circle off the polygon layers
// is a bar, once per centre.
TEST(DxfReaderTest, CadDrawingWithLightweightPolylinesAndCircles) {
    TextLines lines = test::cad_header();
    test::add_lwpolyline(lines, "POLY", {{0, 0}, {99, 0}, {99, 99}, {0, 99}});  // smaller: left out
    // At 600 x 800 = 480000 mm2 this one beats the 99 x 99 = 9801 mm2 above. It comes second, so
    // taking the first shape found would fail.
    test::add_lwpolyline(lines, "Poly", {{-300, -400}, {300, -400}, {300, 400}, {-300, 400}});
    test::add_lwpolyline(lines, "rebarline", {{-250, -350}, {250, -350}, {250, 350}, {-250, 350}});
    test::add_lwpolyline(lines, "STEEL", {{-50, -50}, {50, -50}, {0, 50}});
    test::add_lwpolyline(lines, "Opening", {{100, 100}, {150, 100}, {150, 150}});
    test::add_circle(lines, "0", -200, -300, 12.5);
    test::add_circle(lines, "REBAR", 200, -300, 12.5);
    test::add_circle(lines, "REBAR", 200, 300, 10);
    test::add_circle(lines, "ANY", -200, 300, 10);
    test::add_circle(lines, "ANY", -200, 300, 16);  // a second circle on the same centre is dropped
    // An open LINE on the outline layer does not compete for the outline; it is counted under
    // Ignored and, as a closed shape exists there, raises no warning.
    test::add_pairs(lines, {{"  0", "LINE"}, {"  8", "POLY"}, {" 10", "0"}, {" 20", "0"}, {" 11", "5"}, {" 21", "5"}});
    test::add_ender(lines);

    Model m;
    const DxfImportReport report = IMPORT_DXF(m, lines);
    ASSERT_EQ(m.CONC_POLY.NPOINT, 4);
    // PT counts from 0, unlike the polygon lists, so PT[2] is the third corner drawn, here (300,
    // 400).
    EXPECT_EQ(m.CONC_POLY.PT[2].X, 300);
    EXPECT_EQ(m.CONC_POLY.PT[2].Y, 400);
    EXPECT_DOUBLE_EQ(m.CONC_POLY.CX, 0);
    EXPECT_EQ(m.NREBARPOLY, 1);
    EXPECT_EQ(m.REBAR_POLY[1].NPOINT, 4);
    EXPECT_EQ(m.NSTEELSEC, 1);
    // Half of base 100 times height 100 gives 5000.
    EXPECT_DOUBLE_EQ(m.STEEL_SEC[1].GAREA, 5000);
    EXPECT_EQ(m.NOPENING, 1);
    EXPECT_EQ(m.OPEN_SEC[1].PT[1].X, 150);
    ASSERT_EQ(m.NBAR, 4);
    EXPECT_EQ(m.BAR[1].DB, 25);
    EXPECT_EQ(m.BAR[4].X, -200);
    // The first circle on a centre wins: radius 10 gives 20, where the dropped one of radius 16
    // would have given 32.
    EXPECT_EQ(m.BAR[4].DB, 20);
    // RS and RE are indexes from 0 into the imported lines. RS points at the entity's name and RE
    // at the code line that opens the next entity, which is why RE of bar 1 is one less than RS of
    // bar 2.
    EXPECT_EQ(lines[m.BAR[1].RS], "CIRCLE");
    EXPECT_EQ(lines[m.BAR[1].RE], "  0");
    EXPECT_EQ(m.BAR[1].RE, m.BAR[2].RS - 1);
    // The whole report is compared, including its order. Layer names appear in capitals however
    // the drawing spells them. The circle count includes the dropped one, 1 + 2 + 2 = 5 for 4
    // bars, but the area does not: two bars of 25 and two of 20 give 981.7 + 628.3 = 1610 mm2.
    EXPECT_EQ(report.summary,
              (std::vector<std::string>{
                  "Unit: none given (no $INSUNITS), coordinates taken as millimetres",
                  "Layer POLY: outline of 4 points, the largest of 2 shapes",
                  "Layer REBARLINE: 1 core polyline (4 points)",
                  "Layer STEEL: 1 steel polygon (3 points)",
                  "Layer OPENING: 1 opening (3 points)",
                  "Bars: 4 from 5 circles (1 on layer 0, 2 on layer REBAR, 2 on layer ANY); 1 circle repeats a centre, "
                  "read once",
                  "Areas: outline 480000 mm2, openings 1250 mm2, steel 5000 mm2, bars 1610 mm2",
                  "Ignored: 1 LINE",
              }));
    // The line number in the warning depends on the length of the header and of the smaller
    // polyline before it, so a pair added to either moves it.
    ASSERT_EQ(report.warnings.size(), 1u);
    EXPECT_EQ(report.warnings[0],
              "layer POLY holds 2 closed shapes: the largest (LWPOLYLINE at line 38, 4 points, area 480000 mm2) is "
              "the outline and the others are left out; a hole belongs on layer OPENING");
}

// Groups are read by code in any order: the layer after the vertices, or
// after another application's groups; the groups the import does not need
// (handles, owners, colours, extension dictionaries, extended data) are
// skipped.
TEST(DxfReaderTest, GroupsAreReadByCodeInAnyOrder) {
    TextLines lines = test::cad_header();
    // Codes 1010 and 1020 are extended data and must not be cut down to 10 and 20, which would add
    // a fourth vertex. The value 8 after code 1000 is there to catch a reader that mistakes values
    // for codes.
    test::add_pairs(lines, {{"  0", "LWPOLYLINE"}, {"  5", "2F"}, {"102", "{ACAD_XDICTIONARY"}, {"360", "30"},
                            {"102", "}"}, {"102", "{ACAD_REACTORS"}, {"330", "31"}, {"102", "}"}, {"330", "1F"},
                            {"100", "AcDbEntity"}, {" 62", "3"}, {"  6", "DASHED"}, {"100", "AcDbPolyline"},
                            {" 90", "3"}, {" 70", "1"}, {" 10", "0"}, {" 20", "0"}, {" 10", "600"}, {" 20", "0"},
                            {" 10", "0"}, {" 20", "800"}, {"  8", "POLY"}, {"1001", "APP"}, {"1000", "8"},
                            {"1010", "1"}, {"1020", "2"}});
    // The radius comes first and y before x. Layer POLY and x = 999 stand between the braces of
    // another application's group, so they must not touch the circle, whose own layer and x follow
    // later.
    test::add_pairs(lines, {{"  0", "CIRCLE"}, {" 40", "10"}, {" 20", "100"}, {"102", "{APP"}, {"  8", "POLY"},
                            {" 10", "999"}, {"102", "}"}, {" 10", "100"}, {"  8", "BARS"}, {"999", "a comment"}});
    test::add_ender(lines);
    Model m;
    const DxfImportReport report = IMPORT_DXF(m, lines);
    ASSERT_EQ(m.CONC_POLY.NPOINT, 3);
    EXPECT_EQ(m.CONC_POLY.PT[2].Y, 800);
    ASSERT_EQ(m.NBAR, 1);
    EXPECT_EQ(m.BAR[1].X, 100);
    EXPECT_EQ(m.BAR[1].Y, 100);
    EXPECT_EQ(m.BAR[1].DB, 20);
    EXPECT_TRUE(report.warnings.empty());
}

// Codes padded either way, and both polyline kinds, are read alike.
TEST(DxfReaderTest, GroupCodePaddingDoesNotMatter) {
    TextLines lines = test::cad_header();
    // The same triangle is drawn twice, here with bare codes and without the closed flag, then as
    // a POLYLINE with padded codes.
    test::add_pairs(lines, {{"0", "LWPOLYLINE"}, {"8", "STEEL"}, {"10", "1"}, {"20", "2"}, {"10", "3"}, {"20", "4"},
                            {"10", "5"}, {"20", "7"}});
    // The 0.0, 0.0 in the POLYLINE's own head is a placeholder and not a corner; reading it as one
    // would give four points against three.
    test::add_pairs(lines, {{"  0", "POLYLINE"}, {"  8", "STEEL"}, {" 66", "1"}, {" 10", "0.0"}, {" 20", "0.0"},
                            {" 70", "1"}, {"  0", "VERTEX"}, {"  8", "STEEL"}, {" 10", "1"}, {" 20", "2"},
                            {"  0", "VERTEX"}, {"  8", "STEEL"}, {" 10", "3"}, {" 20", "4"}, {"  0", "VERTEX"},
                            {"  8", "STEEL"}, {" 10", "5"}, {" 20", "7"}, {"  0", "SEQEND"}});
    test::add_ender(lines);
    Model m;
    IMPORT_DXF(m, lines);
    // Polygons that coincide are both kept, unlike circles that share a centre.
    ASSERT_EQ(m.NSTEELSEC, 2);
    expect_same_polygon(m.STEEL_SEC[2], m.STEEL_SEC[1], "POLYLINE against LWPOLYLINE");
    EXPECT_EQ(m.STEEL_SEC[1].PT[2].Y, 7);
}

// A drawing with a header and block definitions, the way CAD programs lay
// it out: `header` pairs, then BLOCK ... ENDBLK groups, then the entities.
TextLines drawing_of(const TextLines& header, const TextLines& blocks, const TextLines& entities) {
    // Leaves the ENTITIES section open for add_ender to finish. With no blocks given, the BLOCKS
    // section is still there but empty.
    TextLines lines = {"  0", "SECTION", "  2", "HEADER"};
    lines.insert(lines.end(), header.begin(), header.end());
    lines.insert(lines.end(), {"  0", "ENDSEC", "  0", "SECTION", "  2", "BLOCKS"});
    lines.insert(lines.end(), blocks.begin(), blocks.end());
    lines.insert(lines.end(), {"  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES"});
    lines.insert(lines.end(), entities.begin(), entities.end());
    test::add_ender(lines);
    return lines;
}

// Gives a case a valid outline to add its own entities to, so that a warning about a missing
// outline does not mix with the one under test.
TextLines square_outline(const std::string& layer) {
    TextLines lines;
    test::add_lwpolyline(lines, layer, {{0, 0}, {800, 0}, {800, 800}, {0, 800}});
    return lines;
}

// A block holding one circle of radius 10 at its base point (5, 5).
const TextLines kBarBlock = {"  0", "BLOCK", "  8", "0", "  2", "Bar", " 10", "5", " 20", "5", "  0", "CIRCLE",
                             "  8", "0", " 10", "5", " 20", "5", " 40", "10", "  0", "ENDBLK"};

TEST(DxfReaderTest, BlockReferencesGridsAndAttributes) {
    // The reference says BAR while the block is named Bar, so the match must ignore letter case.
    // The circle sits on the block's base point, so each bar lands exactly on its grid point.
    TextLines entities = square_outline("POLY");
    // A grid of 2 rows and 3 columns turned by 90 degrees, with an attribute.
    test::add_pairs(entities, {{"  0", "INSERT"}, {"  8", "REBAR"}, {" 66", "1"}, {"  2", "BAR"}, {" 10", "700"},
                               {" 20", "100"}, {" 50", "90"}, {" 70", "3"}, {" 71", "2"}, {" 44", "300"},
                               {" 45", "600"}, {"  0", "ATTRIB"}, {"  8", "REBAR"}, {"  1", "T20"},
                               {"  0", "SEQEND"}, {"  8", "REBAR"}});
    // The column step (300, 0) turned by 90 degrees becomes (0, 300), and the row step (0, 600)
    // becomes (-600, 0). From (700, 100) the first row therefore runs up to (700, 700) and the
    // second starts at (100, 100).
    Model m;
    const DxfImportReport report = IMPORT_DXF(m, drawing_of({}, kBarBlock, entities));
    ASSERT_EQ(m.NBAR, 6);
    // Columns go along the turned x axis (world y), rows along world -x.
    const std::vector<TPOS> want = {{700, 100}, {700, 400}, {700, 700}, {100, 100}, {100, 400}, {100, 700}};
    for (int b = 1; b <= 6; ++b) {
        EXPECT_EQ(m.BAR[b].X, want[b - 1].X) << b;
        EXPECT_EQ(m.BAR[b].Y, want[b - 1].Y) << b;
        EXPECT_EQ(m.BAR[b].DB, 20) << b;
    }
    // Bars are at index 5 although this drawing has no core polyline, steel or opening, so layers
    // without shapes still take their line in the summary.
    EXPECT_EQ(report.summary[5], "Bars: 6 from 6 circles (6 on layer REBAR; 6 through block references)");
    // The attribute is counted once for the reference, not once for each of the six grid places.
    EXPECT_EQ(report.summary[7], "Ignored: 1 ATTRIB");
    EXPECT_TRUE(report.warnings.empty()) << report.warnings.front();
}

// Warnings name what the drawing holds that cannot be the section it looks
// like; the section is imported all the same.
TEST(DxfReaderTest, WarningsSayWhatTheDrawingCannotBe) {
    // The first three lists go to drawing_of as they stand. The last is the complete list of
    // warnings in order, so an extra warning fails the case too.
    struct Case {
        std::string what;
        TextLines header, blocks, entities;
        std::vector<std::string> warnings;
    };
    // Scales 2 and 0.5 turn the circle of radius 10 into an ellipse with half axes 20 and 5. A
    // circle of the same area has the radius sqrt(20 x 5) = 10.
    TextLines stretched = square_outline("POLY");
    test::add_pairs(stretched, {{"  0", "INSERT"}, {"  8", "REBAR"}, {"  2", "BAR"}, {" 10", "400"}, {" 20", "400"},
                                {" 41", "2"}, {" 42", "0.5"}});
    TextLines missing = square_outline("POLY");
    test::add_pairs(missing, {{"  0", "INSERT"}, {"  8", "REBAR"}, {"  2", "NOBAR"}, {" 10", "400"}, {" 20", "400"}});
    // Codes 210, 220 and 230 give the extrusion direction; (1, 0, 0) stands the circle upright on
    // the drawing plane, where it cannot be a bar.
    TextLines tilted = square_outline("POLY");
    test::add_pairs(tilted, {{"  0", "CIRCLE"}, {"  8", "REBAR"}, {" 10", "5"}, {" 20", "5"}, {" 40", "10"},
                             {"210", "1"}, {"220", "0"}, {"230", "0"}});
    // An outline drawn as loose pieces, one of them on the layer in small letters, which must be
    // counted together. The bar shows that bars alone do not silence the warning about a section
    // without concrete and steel.
    TextLines pieces;
    test::add_pairs(pieces, {{"  0", "LINE"}, {"  8", "poly"}, {" 10", "0"}, {" 20", "0"}, {" 11", "800"},
                             {" 21", "0"}, {"  0", "ARC"}, {"  8", "POLY"}, {" 10", "0"}, {" 20", "0"}, {" 40", "5"}});
    test::add_circle(pieces, "REBAR", 50, 50, 10);
    TextLines two_points;
    test::add_lwpolyline(two_points, "POLY", {{0, 0}, {800, 0}});
    const std::vector<Case> cases = {
        {"stretched bar", {}, kBarBlock, stretched,
         {"1 bar circle(s) are stretched by their block reference (x and y scaled differently): each is read as a "
          "round bar of the same area"}},
        {"missing block", {}, {}, missing,
         {"block references name blocks the drawing does not define ('NOBAR'): they are left out"}},
        {"tilted", {}, {}, tilted,
         {"1 entity(ies) do not lie in the XY plane (their extrusion direction or block reference tilts them): they "
          "are left out"}},
        {"unknown unit", {"  9", "$INSUNITS", " 70", "99"}, {}, square_outline("POLY"),
         {"$INSUNITS 99 is no length unit the import knows: coordinates are taken as millimetres"}},
        {"pieces", {}, {}, pieces,
         {"the drawing has no outline (layer POLY) and no steel (layer STEEL): the section has neither concrete nor "
          "steel",
          "layer POLY holds 1 ARC, 1 LINE but no closed polyline: join the pieces into one closed polyline"}},
        {"two points", {}, {}, two_points, {"the outline on layer POLY has only 2 points: it encloses no area"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m;
        const DxfImportReport report = IMPORT_DXF(m, drawing_of(c.header, c.blocks, c.entities));
        EXPECT_EQ(report.warnings, c.warnings);
    }
    // The loop checks the warnings and drops its models, so the stretched drawing is imported once
    // more to look at the bar itself.
    Model m;
    IMPORT_DXF(m, drawing_of({}, kBarBlock, stretched));
    ASSERT_EQ(m.NBAR, 1);
    EXPECT_DOUBLE_EQ(m.BAR[1].DB, 20);  // 2 x 0.5 keeps the area
}

// A circle or closed ellipse on a polygon layer is a polygon, not a bar;
// arcs of LWPOLYLINE and POLYLINE alike become chords.
TEST(DxfReaderTest, CirclesOnPolygonLayersArePolygons) {
    TextLines entities = square_outline("POLY");
    test::add_circle(entities, "opening", 400, 400, 100);
    // The ratio 0.5 makes the half axes 50 and 25, and parameters from 0 to 2 pi make the ellipse
    // closed. A partial range would be an open arc.
    test::add_pairs(entities, {{"  0", "ELLIPSE"}, {"  8", "STEEL"}, {" 10", "400"}, {" 20", "200"}, {" 11", "50"},
                               {" 21", "0"}, {" 40", "0.5"}, {" 41", "0"}, {" 42", "6.283185307179586"}});
    // A bulge is the tangent of a quarter of the arc's angle, so 1 means a half circle. Two
    // vertices 200 apart with bulge 1 thus close into a full circle of radius 100, and its 82
    // points are 41 chords for each half.
    test::add_pairs(entities, {{"  0", "POLYLINE"}, {"  8", "REBARLINE"}, {" 66", "1"}, {" 70", "1"},
                               {"  0", "VERTEX"}, {" 10", "300"}, {" 20", "600"}, {" 42", "1"}, {"  0", "VERTEX"},
                               {" 10", "500"}, {" 20", "600"}, {" 42", "1"}, {"  0", "SEQEND"}});
    Model m;
    const DxfImportReport report = IMPORT_DXF(m, drawing_of({}, {}, entities));
    EXPECT_EQ(m.NBAR, 0);
    ASSERT_EQ(m.NOPENING, 1);
    EXPECT_EQ(m.OPEN_SEC[1].NPOINT, 82);
    // Chords between 82 corners on the circle lose about 0.098 % of its area, just within the 0.1
    // % allowed here; 81 corners would lose slightly more than that. The absolute value is taken
    // because the sign depends on the direction of the points.
    EXPECT_NEAR(std::fabs(polygon_area_moments(m.OPEN_SEC[1]).signed_area), 3.14159265358979 * 100 * 100,
                1e-3 * 3.14159265358979 * 100 * 100);
    ASSERT_EQ(m.NSTEELSEC, 1);
    EXPECT_NEAR(m.STEEL_SEC[1].GAREA, 3.14159265358979 * 50 * 25, 1e-3 * 3.14159265358979 * 50 * 25);
    ASSERT_EQ(m.NREBARPOLY, 1);
    EXPECT_EQ(m.REBAR_POLY[1].NPOINT, 82);
    EXPECT_EQ(report.summary[2], "Layer REBARLINE: 1 core polyline (82 points)");
}

TEST(DxfReaderTest, RefusedFilesLeaveTheModelUnchanged) {
    Model built;
    build_default_rectangle_column(built);
    const TextLines good = dxf_file_lines(built);
    // The export writes vertex codes with a leading blank and the header's extents without one, so
    // this search skips the header. Adding 1 moves from the code line to its value.
    const auto first_vertex_y = std::find(good.begin(), good.end(), " 20") - good.begin() + 1;
    const auto seqend = std::find(good.begin(), good.end(), "SEQEND") - good.begin();
    // Messages count lines from 1 while the indexes here count from 0, hence the + 1.
    const std::string outline_line = std::to_string(std::find(good.begin(), good.end(), "POLYLINE") - good.begin() + 1);
    const auto circle = std::find(good.begin(), good.end(), "CIRCLE") - good.begin();

    // spoil changes a copy of the good export in one place, and message is a part of the expected
    // error text, not all of it.
    struct Case {
        std::string what;
        std::function<void(TextLines&)> spoil;
        std::string message;
    };
    // The export ends with the last circle's radius pair, then ENDSEC and EOF with their codes.
    // That puts the radius value at size - 5 and its code at size - 6. The radius 1e308 is itself
    // a valid double, but the diameter 2e308 is not. A stray line put in at index circle - 1
    // becomes line number circle and is read as a code; with that line erased instead, CIRCLE
    // moves up into the same place.
    const std::vector<Case> cases = {
        {"bad number", [&](TextLines& l) { l[first_vertex_y] = "-5OO.000"; },
         "Line " + std::to_string(first_vertex_y + 1) + ": '-5OO.000' is not a valid floating point value"},
        {"bad radius", [&](TextLines& l) { l[l.size() - 5] = ""; }, "' is not a valid floating point value"},
        {"huge radius", [&](TextLines& l) { l[l.size() - 5] = "1e308"; }, "the radius 1e308 is too large"},
        {"cut short", [](TextLines& l) { l.resize(l.size() / 2); }, "The DXF file is truncated"},
        {"cut after a code", [](TextLines& l) { l.pop_back(); }, "The DXF file is truncated"},
        {"empty", [](TextLines& l) { l.clear(); }, "The DXF file is truncated"},
        {"no SEQEND", [&](TextLines& l) { l[seqend] = "ENDSEQ"; },
         "Line " + outline_line + ": the POLYLINE's vertices are not ended by SEQEND"},
        {"x without y", [&](TextLines& l) { l[first_vertex_y - 1] = " 21"; },
         "Line " + outline_line + ": the POLYLINE has 8 x values (group 10) but 7 y values (group 20)"},
        {"a line too many", [&](TextLines& l) { l.insert(l.begin() + circle - 1, "R = 12"); },
         "Line " + std::to_string(circle) + ": 'R = 12' is not a group code: DXF lines go in pairs"},
        {"a line too few", [&](TextLines& l) { l.erase(l.begin() + circle - 1); },
         "Line " + std::to_string(circle) + ": 'CIRCLE' is not a group code"},
        {"radius zero", [&](TextLines& l) { l[l.size() - 5] = "0.000"; },
         "Line " + std::to_string(good.size() - 4) + ": the CIRCLE's radius 0.000 is not a positive number"},
        {"radius below what the export writes", [&](TextLines& l) { l[l.size() - 5] = "0.0004"; },
         "the CIRCLE's radius 0.0004 is too small for a bar"},
        {"no radius", [&](TextLines& l) { l.erase(l.end() - 6, l.end() - 4); },
         "the CIRCLE has no radius (group 40)"},
        {"only the end", [](TextLines& l) { l = {"  0", "EOF"}; }, "this is not a DXF drawing"},
        {"another file", [](TextLines& l) { l.insert(l.begin(), "%PDF-1.4"); }, "this is not a DXF drawing"},
        {"binary DXF", [](TextLines& l) { l.insert(l.begin(), "AutoCAD Binary DXF"); },
         "binary DXF is not supported: save as ASCII DXF"},
        {"a block in itself", [](TextLines& l) {
             // Goes in before the last four lines, ENDSEC and EOF with their codes, so that the
             // reference is still among the entities.
             l.insert(l.end() - 4, {"0", "INSERT", "8", "REBAR", "2", "LOOP", "10", "0", "20", "0"});
             // The block refers to itself in small letters, so the check for a loop must ignore
             // letter case as the lookup does.
             l.insert(l.begin(), {"0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "LOOP", "10", "0", "20", "0",
                                      "0", "INSERT", "2", "loop", "10", "1", "20", "1", "0", "ENDBLK", "0", "ENDSEC"});
         },
         "the block 'loop' contains a reference to itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextLines lines = good;
        c.spoil(lines);
        Model m = earlier_section();
        // The snapshot is taken after the mesh and the load are in place, so an import that clears
        // part of the model before it finds the error is caught.
        const std::string before = testing::snapshot(m);
        try {
            IMPORT_DXF(m, lines);
            // Reached only when the import accepts the spoiled drawing. An exception of a type
            // other than UserError leaves the test body, and gtest reports it as a failure.
            ADD_FAILURE() << "not refused";
        } catch (const UserError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(testing::snapshot(m), before);
    }
}

// The command reads the exported file; blank lines after its EOF are no
// truncation.
TEST(DxfReaderTest, FileCommandReadsWhatTheExportWrote) {
    const Model built = test::composite_with_opening();
    const test::ScratchDir dir;
    write_dxf_file(built, dir.file("in.dxf"));
    ScriptedDialogs dialogs;
    // The first dialog is answered with cancel, the second with the exported file.
    dialogs.file_names = {std::nullopt, dir.file("in.dxf")};
    Model m = earlier_section();
    const std::string before = testing::snapshot(m);
    // A cancelled dialog gives an empty result instead of an error, and the model stays as it was.
    EXPECT_FALSE(IMPORT_DXF_FILE(m, dialogs).has_value());
    EXPECT_EQ(testing::snapshot(m), before);
    const std::optional<DxfImportReport> report = IMPORT_DXF_FILE(m, dialogs);
    ASSERT_TRUE(report.has_value());
    EXPECT_TRUE(report->warnings.empty());
    // Two entries, because the cancelled dialog was shown with the filter as well.
    EXPECT_EQ(dialogs.filters, (std::vector<std::string>{"AutoCAD_DXF|*.dxf", "AutoCAD_DXF|*.dxf"}));
    expect_same_geometry(m, built);

    TextLines lines = read_text_file(dir.file("in.dxf"));
    lines.insert(lines.end(), {"", "  "});
    // An empty model is used this time, so the match cannot come from the import just done.
    Model again;
    IMPORT_DXF(again, lines);
    expect_same_geometry(again, built);
    // A path that does not exist must be reported as FileError rather than read as an empty,
    // truncated drawing.
    EXPECT_THROW(import_dxf_file(again, dir.file("missing.dxf")), FileError);
}

}  // namespace
}  // namespace nuv
