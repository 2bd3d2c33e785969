#include "exchange/dxf_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "builders/model_snapshot.h"
#include "builders/steel_section.h"
#include "builders/typical_section.h"
#include "cli/cli_runner.h"
#include "common/fields.h"
#include "exchange/dxf_fixtures.h"
#include "exchange/dxf_writer.h"
#include "mesh/mesh_section.h"
#include "platform/messages.h"

namespace nuv {
namespace {

constexpr double kWritten = 5e-4;  // coordinates are written with three decimals

void expect_same_polygon(const TPOLYSHAPE& got, const TPOLYSHAPE& want, const std::string& what) {
    SCOPED_TRACE(what);
    ASSERT_EQ(got.NPOINT, want.NPOINT);
    ASSERT_EQ(got.PT.size(), static_cast<size_t>(want.NPOINT) + 1);
    for (int i = 0; i < want.NPOINT; ++i) {
        EXPECT_NEAR(got.PT[i].X, want.PT[i].X, kWritten) << i;
        EXPECT_NEAR(got.PT[i].Y, want.PT[i].Y, kWritten) << i;
    }
}

void expect_same_polygons(const std::vector<TPOLYSHAPE>& got, int got_count, const std::vector<TPOLYSHAPE>& want,
                          int want_count, const std::string& what) {
    ASSERT_EQ(got_count, want_count) << what;
    for (int p = 1; p <= want_count; ++p) expect_same_polygon(got[p], want[p], what + " " + std::to_string(p));
}

void expect_same_geometry(const Model& got, const Model& want) {
    expect_same_polygon(got.CONC_POLY, want.CONC_POLY, "outline");
    expect_same_polygons(got.REBAR_POLY, got.NREBARPOLY, want.REBAR_POLY, want.NREBARPOLY, "core polyline");
    expect_same_polygons(got.STEEL_SEC, got.NSTEELSEC, want.STEEL_SEC, want.NSTEELSEC, "steel");
    expect_same_polygons(got.OPEN_SEC, got.NOPENING, want.OPEN_SEC, want.NOPENING, "opening");
    ASSERT_EQ(got.NBAR, want.NBAR);
    for (int b = 1; b <= want.NBAR; ++b) {
        EXPECT_NEAR(got.BAR[b].X, want.BAR[b].X, kWritten) << b;
        EXPECT_NEAR(got.BAR[b].Y, want.BAR[b].Y, kWritten) << b;
        EXPECT_NEAR(got.BAR[b].DB, want.BAR[b].DB, 2 * kWritten) << b;
    }
}

// A meshed section with its own load combination, to show what an import
// replaces and what it keeps.
Model earlier_section() {
    Model m;
    build_default_rectangle_column(m);
    NullMessages quiet;
    mesh_section(m, "100", quiet);
    m.FORCE = {TFORCE{}, TFORCE{-1000, 10, 20, "ULS", 0}};
    m.NFORCE = 1;
    return m;
}

struct Family {
    const char* name;
    int shapes;
    std::function<void(Model&, int)> build;
};

// Build, export, import: every shape of every builder comes back with its
// outline, core polylines, steel, openings and bars.
TEST(DxfReaderTest, RoundTripOfEveryBuilderShape) {
    const std::vector<Family> families = {
        {"typical", kTypicalShapeCount, [](Model& m, int k) { build_typical_section(m, typical_section_defaults(k)); }},
        {"steel", kSteelShapeCount, [](Model& m, int k) { build_steel_section(m, steel_section_defaults(k)); }},
        {"composite", kCompositeTypeCount,
         [](Model& m, int k) { build_composite_section(m, composite_section_defaults(k)); }},
        {"opening", kOpeningShapeCount,
         [](Model& m, int k) {
             build_default_rectangle_column(m);
             build_opening(m, opening_defaults(k));
         }},
    };
    for (const Family& family : families) {
        for (int k = 0; k < family.shapes; ++k) {
            SCOPED_TRACE(std::string(family.name) + " " + std::to_string(k));
            Model built;
            family.build(built, k);
            Model imported = earlier_section();
            IMPORT_DXF(imported, dxf_file_lines(built));
            expect_same_geometry(imported, built);
            EXPECT_EQ(imported.NFIB, 0);
            EXPECT_EQ(imported.NFORCE, 1);
            EXPECT_EQ(imported.NCONCMAT, built.NCONCMAT);
            EXPECT_NEAR(imported.SEC_CX, built.SEC_CX, 1e-3);
            EXPECT_NEAR(imported.SEC_CY, built.SEC_CY, 1e-3);
        }
    }
}

TEST(DxfReaderTest, CadDrawingWithLightweightPolylinesAndCircles) {
    TextLines lines = test::cad_header();
    test::add_lwpolyline(lines, "POLY", {{0, 0}, {999, 0}, {999, 999}, {0, 999}});  // replaced by the next
    test::add_lwpolyline(lines, "POLY", {{-300, -400}, {300, -400}, {300, 400}, {-300, 400}});
    test::add_lwpolyline(lines, "Poly", {{0, 0}, {10, 0}, {10, 10}});  // other letter case: not ours
    test::add_lwpolyline(lines, "REBARLINE", {{-250, -350}, {250, -350}, {250, 350}, {-250, 350}});
    test::add_lwpolyline(lines, "STEEL", {{-50, -50}, {50, -50}, {0, 50}});
    test::add_lwpolyline(lines, "OPENING", {{100, 100}, {150, 100}, {150, 150}});
    test::add_circle(lines, "0", -200, -300, 12.5);
    test::add_circle(lines, "REBAR", 200, -300, 12.5);
    test::add_circle(lines, "REBAR", 200, 300, 10);
    test::add_circle(lines, "ANY", -200, 300, 10);
    test::add_circle(lines, "ANY", -200, 300, 16);  // a second circle on the same centre is dropped
    test::add_pairs(lines, {{"  0", "LINE"}, {"  8", "POLY"}, {" 10", "0"}, {" 20", "0"}, {" 11", "5"}, {" 21", "5"}});
    test::add_ender(lines);

    Model m;
    IMPORT_DXF(m, lines);
    ASSERT_EQ(m.CONC_POLY.NPOINT, 4);
    EXPECT_EQ(m.CONC_POLY.PT[2].X, 300);
    EXPECT_EQ(m.CONC_POLY.PT[2].Y, 400);
    EXPECT_DOUBLE_EQ(m.CONC_POLY.CX, 0);
    EXPECT_EQ(m.NREBARPOLY, 1);
    EXPECT_EQ(m.REBAR_POLY[1].NPOINT, 4);
    EXPECT_EQ(m.NSTEELSEC, 1);
    EXPECT_DOUBLE_EQ(m.STEEL_SEC[1].GAREA, 5000);
    EXPECT_EQ(m.NOPENING, 1);
    EXPECT_EQ(m.OPEN_SEC[1].PT[1].X, 150);
    ASSERT_EQ(m.NBAR, 4);
    EXPECT_EQ(m.BAR[1].DB, 25);
    EXPECT_EQ(m.BAR[4].X, -200);
    EXPECT_EQ(m.BAR[4].DB, 20);
    EXPECT_EQ(lines[m.BAR[1].RS], "CIRCLE");
    EXPECT_EQ(lines[m.BAR[1].RE], "  0");
    EXPECT_EQ(m.BAR[1].RE, m.BAR[2].RS - 1);
}

// Codes padded either way, and both polyline kinds, are read alike.
TEST(DxfReaderTest, GroupCodePaddingDoesNotMatter) {
    TextLines lines = test::cad_header();
    test::add_pairs(lines, {{"0", "LWPOLYLINE"}, {"8", "STEEL"}, {"10", "1"}, {"20", "2"}, {"10", "3"}, {"20", "4"},
                            {"10", "5"}, {"20", "7"}});
    test::add_pairs(lines, {{"  0", "POLYLINE"}, {"  8", "STEEL"}, {" 66", "1"}, {" 10", "0.0"}, {" 20", "0.0"},
                            {" 70", "1"}, {"  0", "VERTEX"}, {"  8", "STEEL"}, {" 10", "1"}, {" 20", "2"},
                            {"  0", "VERTEX"}, {"  8", "STEEL"}, {" 10", "3"}, {" 20", "4"}, {"  0", "VERTEX"},
                            {"  8", "STEEL"}, {" 10", "5"}, {" 20", "7"}, {"  0", "SEQEND"}});
    test::add_ender(lines);
    Model m;
    IMPORT_DXF(m, lines);
    ASSERT_EQ(m.NSTEELSEC, 2);
    expect_same_polygon(m.STEEL_SEC[2], m.STEEL_SEC[1], "POLYLINE against LWPOLYLINE");
    EXPECT_EQ(m.STEEL_SEC[1].PT[2].Y, 7);
}

TEST(DxfReaderTest, RefusedFilesLeaveTheModelUnchanged) {
    Model built;
    build_default_rectangle_column(built);
    const TextLines good = dxf_file_lines(built);
    const auto first_vertex_y = std::find(good.begin(), good.end(), " 20") - good.begin() + 1;
    const auto seqend = std::find(good.begin(), good.end(), "SEQEND") - good.begin();

    struct Case {
        std::string what;
        std::function<void(TextLines&)> spoil;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"bad number", [&](TextLines& l) { l[first_vertex_y] = "-5OO.000"; },
         "Line " + std::to_string(first_vertex_y + 1) + ": '-5OO.000' is not a valid floating point value"},
        {"bad radius", [&](TextLines& l) { l[l.size() - 5] = ""; }, "' is not a valid floating point value"},
        {"huge radius", [&](TextLines& l) { l[l.size() - 5] = "1e308"; }, "the radius 1e308 is too large"},
        {"cut short", [](TextLines& l) { l.resize(l.size() / 2); }, "The DXF file is truncated"},
        {"cut after a code", [](TextLines& l) { l.pop_back(); }, "The DXF file is truncated"},
        {"empty", [](TextLines& l) { l.clear(); }, "The DXF file is truncated"},
        {"no SEQEND", [&](TextLines& l) { l[seqend] = "ENDSEQ"; },
         "Line 132: the POLYLINE's vertices are not ended by SEQEND"},
        {"x without y", [&](TextLines& l) { l[first_vertex_y - 1] = " 21"; },
         "Line 132: the POLYLINE has 8 x values (group 10) but 7 y values (group 20)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextLines lines = good;
        c.spoil(lines);
        Model m = earlier_section();
        const std::string before = testing::snapshot(m);
        try {
            IMPORT_DXF(m, lines);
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
    dialogs.file_names = {std::nullopt, dir.file("in.dxf")};
    Model m = earlier_section();
    const std::string before = testing::snapshot(m);
    EXPECT_FALSE(IMPORT_DXF_FILE(m, dialogs));
    EXPECT_EQ(testing::snapshot(m), before);
    EXPECT_TRUE(IMPORT_DXF_FILE(m, dialogs));
    EXPECT_EQ(dialogs.filters, (std::vector<std::string>{"AutoCAD_DXF|*.dxf", "AutoCAD_DXF|*.dxf"}));
    expect_same_geometry(m, built);

    TextLines lines = read_text_file(dir.file("in.dxf"));
    lines.insert(lines.end(), {"", "  "});
    Model again;
    IMPORT_DXF(again, lines);
    expect_same_geometry(again, built);
    EXPECT_THROW(import_dxf_file(again, dir.file("missing.dxf")), FileError);
}

}  // namespace
}  // namespace nuv
